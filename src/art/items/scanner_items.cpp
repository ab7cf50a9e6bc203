/*
 * Builds each object from a few coloured solids added to the Model it is given, which becomes a
 * mesh only when Build runs. The side that shows is negative z, so buttons, labels and toppings
 * sit there. A tilted object hangs its parts on one group or body, so that a single Turn tips them
 * all while their own coordinates stay upright. Parts touch or sink into each other, since nothing
 * here joins them.
 */
#include "art/items/item_shapes.h"

// What passengers carry through the body scanner, side on, so that each reads by its outline alone.
namespace kestrow::items {

using namespace palette;

namespace {

constexpr Color kBun = Rgb(0xf2a94e);
constexpr Color kCrust = Rgb(0xd9822b);

}  // namespace

void Pacifier(Model& m) {
  Model& dummy = m.Group().At(0.03f, 0, 0).Turn(0, 0, -12);
  dummy.Capsule({-0.12f, 0, 0}, {-0.26f, 0, 0}, 0.08f, kCream);
  dummy.Ellipsoid({0.2f, 0.15f, 0.15f}, kCream).At(-0.4f, 0.02f, 0);
  dummy.Ellipsoid({0.07f, 0.34f, 0.28f}, kPink).At(-0.06f, 0, 0);
  dummy.Cylinder(0.14f, 0.12f, kSky).Aim(kRight).At(0.06f, 0, 0);
  Ring(dummy, 0.2f, 0.055f, kSky).At(0.33f, 0, 0);
}

void Calculator(Model& m) {
  Model& body = m.Box({0.66f, 0.94f, 0.14f}, kDeepSlate).Round(0.08f).Turn(0, 0, 8);
  body.Box({0.52f, 0.2f, 0.04f}, kMint).Round(0.03f).At(0, 0.3f, -0.07f);
  // The first Repeat makes a row of three and the second copies that row downwards, so one box
  // becomes twelve keys, at x = -0.19, -0.065 and 0.06.
  body.Box({0.1f, 0.09f, 0.05f}, kSnow)
      .Round(0.025f)
      .At(-0.19f, 0.07f, -0.07f)
      .Repeat(3, kRight * 0.125f)
      .Repeat(4, -kUp * 0.125f);
  body.Box({0.1f, 0.09f, 0.05f}, kOrange).Round(0.025f).At(0.19f, 0.07f, -0.07f).Repeat(4, -kUp * 0.125f);
}

void Burger(Model& m) {
  m.Ellipsoid({0.46f, 0.12f, 0.4f}, kBun).At(0, -0.27f, 0);
  m.Ellipsoid({0.5f, 0.1f, 0.43f}, kCocoa).At(0, -0.13f, 0);
  // Turned by 45 degrees, the square reaches 0.74 * 0.707 = 0.52 along x, so its corners poke out
  // past the layer below, which ends at 0.5.
  m.Box({0.74f, 0.04f, 0.74f}, kYellow).Round(0.015f).At(0, -0.04f, 0).Turn(0, 45, 0);
  m.Ellipsoid({0.52f, 0.06f, 0.45f}, kLime).At(0, 0.01f, 0);
  m.Cylinder(0.14f, 0.05f, kRed).At(0.18f, 0.04f, -0.22f).Repeat(2, {-0.36f, 0, 0});
  m.Dome({0.47f, 0.34f, 0.42f}, kBun).At(0, 0.04f, 0);
  // Sesame on the side that shows.
  for (const Vec2 at :
       {Vec2(-0.22f, 0.1f), Vec2(0, 0.2f), Vec2(0.21f, 0.12f), Vec2(-0.08f, 0.05f), Vec2(0.1f, 0.02f)}) {
    // Solves the upper bun's ellipsoid for its near surface: 0.22 is about 0.47 squared and 0.1156
    // is 0.34 squared. For (0, 0.2) the root is 0.81, so z is -0.34. These numbers must change
    // with the Dome's radii, and a point outside its outline would take the root of a negative
    // number.
    const float z = -0.42f * std::sqrt(1 - at.x * at.x / 0.22f - at.y * at.y / 0.1156f);
    m.Ellipsoid({0.045f, 0.022f, 0.02f}, kCream).At(at.x, 0.04f + at.y, z).Turn(0, 0, at.x * 90);
  }
}

void Lipstick(Model& m) {
  Model& stick = m.Group().Turn(0, 0, -18).At(0, -0.04f, 0);
  stick.Cylinder(0.17f, 0.42f, kGold).At(0, -0.26f, 0);
  stick.Cylinder(0.18f, 0.06f, kDeepGold).At(0, -0.05f, 0);
  stick.Cylinder(0.13f, 0.18f, kSilver).At(0, 0.05f, 0);
  // Its tip is cut on the slant.
  stick.Cylinder(0.11f, 0.36f, kRed).At(0, 0.28f, 0).Warp([](Vec3 p) {
    // Lowers the top rim by 0.024 at x = -0.11 and by 0.156 at x = 0.11. The rule jumps at y = 0,
    // so it suits a cylinder whose profile has points only near its rims: ApplyWarp compares
    // places 0.002 to either side of a vertex.
    return p.y > 0 ? p - kUp * (0.09f + 0.6f * p.x) : p;
  });
}

void PizzaSlice(Model& m) {
  Model& slice = m.Group().Turn(0, 0, 10).At(0, 0.02f, 0);
  slice.Extrude(RoundCorners({{-0.42f, 0.34f}, {0.42f, 0.34f}, {0, -0.52f}}, 0.06f), 0.1f, kYellow)
      .Round(0.03f);
  slice.Capsule({-0.44f, 0.38f, 0}, {0.44f, 0.38f, 0}, 0.1f, kCrust);
  for (const Vec2 at : {Vec2(-0.17f, 0.17f), Vec2(0.16f, 0.12f), Vec2(-0.01f, -0.17f)})
    slice.Cylinder(0.095f, 0.03f, kRed).Aim(kForward).At(at.x, at.y, -0.055f);
  slice.Ball(0.035f, kLeaf).At(0.05f, 0.22f, -0.055f).Repeat(2, {0.01f, -0.27f, 0});
}

void Tomato(Model& m) {
  m.Ellipsoid({0.45f, 0.38f, 0.42f}, kRed).At(0, -0.06f, 0);
  m.Extrude(StarOutline(0.22f, 5, 0.35f), 0.04f, kLeaf).Turn(90, 0, 0).At(0, 0.31f, 0);
  m.Capsule({0, 0.3f, 0}, {0.04f, 0.44f, 0}, 0.035f, kForest);
}

void Mug(Model& m) {
  // Wider at its lip than at its foot, so that even its outline reads as a cup and not a box.
  Model& cup = m.Cylinder(0.26f, 0.7f, kSky).Taper(0.34f).At(-0.1f, -0.04f, 0);
  // The cup is solid up to y = 0.35, so the drink is a disc that stands 0.005 above its top; level
  // with it, the two surfaces would flicker.
  cup.Cylinder(0.27f, 0.02f, kCocoa).Round(0).At(0, 0.345f, 0);
  cup.Extrude(HeartOutline(0.28f), 0.04f, kPink).Round(0.015f).At(0, 0, -0.32f);
  Ring(m, 0.18f, 0.06f, kSky).Arc(220).Turn(0, 0, -90).At(0.24f, -0.03f, 0);
}

void ToyTrain(Model& m) {
  Model& train = m.Group().At(0, 0.05f, 0);
  train.Box({0.96f, 0.11f, 0.42f}, kCharcoal).At(0, -0.2f, 0);
  train.Cylinder(0.19f, 0.56f, kBlue).Aim(kRight).At(-0.16f, 0, 0);
  train.Cylinder(0.2f, 0.05f, kYellow).Aim(kRight).At(-0.44f, 0, 0);
  train.Cylinder(0.08f, 0.2f, kCharcoal).Taper(0.11f).At(-0.3f, 0.26f, 0);
  train.Ball(0.07f, kYellow).At(-0.08f, 0.2f, 0);
  Model& cab = train.Box({0.34f, 0.5f, 0.42f}, kRed).Round(0.06f).At(0.28f, 0.08f, 0);
  cab.Box({0.44f, 0.07f, 0.48f}, kYellow).At(0, 0.27f, 0);
  cab.Box({0.16f, 0.15f, 0.03f}, kSky).At(0, 0.1f, -0.21f);
  train.Cylinder(0.12f, 0.06f, kYellow)
      .Aim(kForward)
      .At(-0.3f, -0.28f, -0.22f)
      .Repeat(3, kRight * 0.28f)
      .MirrorZ();
  // Takes the same steps as the wheels to stay on their centres, and ends at z = -0.265, just in
  // front of their faces at -0.25.
  train.Cylinder(0.045f, 0.07f, kRed)
      .Aim(kForward)
      .At(-0.3f, -0.28f, -0.23f)
      .Repeat(3, kRight * 0.28f)
      .MirrorZ();
}

void Knife(Model& m) {
  Model& knife = m.Group().Turn(0, 0, 24).At(-0.02f, 0, 0);
  const Outline blade{{-0.1f, -0.1f}, {0.22f, -0.1f}, {0.52f, -0.04f}, {0.78f, 0.13f}, {-0.1f, 0.13f}};
  knife.Extrude(RoundCorners(blade, 0.02f), 0.05f, kSilver).Round(0.015f);
  // Spans x = -0.15 to -0.09, which hides the blade's blunt end at -0.1 and meets the grip at
  // -0.15.
  knife.Box({0.06f, 0.3f, 0.12f}, kSteel).Round(0.025f).At(-0.12f, 0, 0);
  Model& grip = knife.Box({0.46f, 0.17f, 0.12f}, kBrown).Round(0.06f).At(-0.38f, 0, 0);
  grip.Cylinder(0.025f, 0.13f, kSilver).Aim(kForward).At(-0.1f, 0, 0).Repeat(2, kRight * 0.18f);
}

void Rifle(Model& m) {
  // Scaling the group lets the parts be laid out larger: 0.8 to the left becomes about 0.5.
  Model& gun = m.Group().Scale(0.62f).Turn(0, 0, 8);
  Slab(gun,
       {{-0.8f, -0.24f}, {-0.62f, -0.26f}, {-0.3f, -0.04f}, {-0.2f, -0.04f}, {-0.2f, 0.08f}, {-0.8f, 0.08f}},
       0.05f, kWood);
  gun.Box({0.56f, 0.16f, 0.12f}, kSteel).Round(0.04f).At(0.06f, 0.02f, 0);
  gun.Capsule({0.3f, 0.06f, 0}, {0.86f, 0.06f, 0}, 0.05f, kSteel);
  gun.Box({0.4f, 0.1f, 0.14f}, kWood).Round(0.04f).At(0.42f, -0.01f, 0);
  gun.Box({0.12f, 0.24f, 0.08f}, kCharcoal).Round(0.03f).At(0.12f, -0.15f, 0).Turn(0, 0, -12);
  gun.Tube({{-0.16f, -0.06f, 0}, {-0.14f, -0.16f, 0}, {-0.02f, -0.15f, 0}, {0, -0.06f, 0}}, 0.018f,
           kCharcoal);
  // A capsule given by two points keeps its origin at the gun's, so the lens and mounts added to
  // it are still measured in the gun's space. The lens at x = 0.34 thus lands on the far end,
  // which is at 0.36.
  Model& scope = gun.Capsule({-0.06f, 0.22f, 0}, {0.3f, 0.22f, 0}, 0.06f, kCharcoal);
  scope.Cylinder(0.075f, 0.05f, kCyan).Aim(kRight).At(0.34f, 0.22f, 0);
  scope.Box({0.05f, 0.1f, 0.05f}, kCharcoal).At(0.05f, 0.14f, 0).Repeat(2, kRight * 0.16f);
}

void Saw(Model& m) {
  Model& saw = m.Group().Turn(0, 0, 10).At(0.08f, 0, 0);
  const Outline blade{{-0.3f, -0.2f}, {0.58f, -0.09f}, {0.6f, 0.03f}, {-0.3f, 0.22f}};
  saw.Extrude(RoundCorners(blade, 0.03f), 0.04f, kSilver).Round(0.012f);
  for (int i = 0; i < 9; ++i) {
    const float x = -0.24f + 0.1f * i;
    // Follows the blade's lower edge, which climbs 0.11 over 0.88, or 0.125 for each unit of x. At
    // i = 4, x is 0.16 and y is -0.1725. The centre lies 0.03 below the edge, so the upturned
    // cone's base is 0.02 inside the blade.
    saw.Cone(0.045f, 0.1f, kSilver).Turn(0, 0, 180).At(x, -0.2f + (x + 0.3f) * 0.125f - 0.03f, 0);
  }
  saw.Ball(0.03f, kSteel).At(-0.24f, 0.1f, -0.03f).Repeat(2, -kUp * 0.18f);
  // A closed grip, with room for the fingers.
  saw.Tube({{-0.3f, 0.2f, 0},
            {-0.5f, 0.24f, 0},
            {-0.64f, 0.12f, 0},
            {-0.64f, -0.12f, 0},
            {-0.5f, -0.24f, 0},
            {-0.3f, -0.2f, 0}},
           0.07f, kRed);
  // Closes the loop of the grip: both ends of the tube, at y = 0.2 and -0.2, lie buried in this
  // box.
  saw.Box({0.1f, 0.5f, 0.14f}, kRed).Round(0.05f).At(-0.3f, 0, 0);
}

}  // namespace kestrow::items
