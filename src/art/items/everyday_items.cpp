/*
 * Models of harmless everyday things, put together from rounded solids, tubes and extruded
 * outlines. Each function adds its parts to the Model it is given, and the catalogue reaches them
 * through plain function pointers. The side to show is -z, so surface details have negative z, and
 * paired parts are made once on the +x side and mirrored. Sock and RubberDuck take a colour, so
 * that other code can make them in several.
 */
#include "art/items/item_shapes.h"
#include "art/items/items.h"

namespace kestrow::items {

using namespace palette;

void Shirt(Model& m) {
  Slab(m,
       {{-0.27f, -0.42f},
        {0.27f, -0.42f},
        {0.27f, 0.1f},
        {0.4f, 0.02f},
        {0.53f, 0.22f},
        {0.27f, 0.42f},
        {0.13f, 0.42f},
        {0, 0.27f},
        {-0.13f, 0.42f},
        {-0.27f, 0.42f},
        {-0.53f, 0.22f},
        {-0.4f, 0.02f},
        {-0.27f, 0.1f}},
       0.05f, kSky);
  m.Extrude(HeartOutline(0.26f), 0.06f, kPink).Round(0.02f).At(0, -0.04f, -0.1f);
}

void Headphones(Model& m) {
  // The arc keeps the top 190 degrees, so the band's ends drop 5 degrees below its centre, to
  // about y 0.018. That is just inside the cups, whose tops are at 0.03.
  Ring(m, 0.37f, 0.055f, kLilac).Arc(190).At(0, 0.05f, 0);
  m.Box({0.2f, 0.4f, 0.3f}, kLilac).Round(0.09f).At(0.38f, -0.17f, 0).Mirror();
  m.Ellipsoid({0.08f, 0.22f, 0.18f}, kCyan).At(0.25f, -0.17f, 0).Mirror();
}

void Snapper(Model& m) {
  m.Box({0.92f, 0.58f, 0.3f}, kSky).Round(0.1f).At(0, -0.06f, 0);
  m.Box({0.34f, 0.16f, 0.24f}, kSky).Round(0.05f).At(0, 0.29f, 0);
  m.Box({0.12f, 0.08f, 0.1f}, kSnow).At(-0.32f, 0.27f, 0);
  Ring(m, 0.2f, 0.04f, kSnow).At(0, -0.06f, -0.2f);
  m.Ball(0.12f, kCyan).At(0, -0.06f, -0.2f);
  m.Ball(0.045f, kYellow).At(0.33f, 0.1f, -0.16f);
}

void Sunglasses(Model& m) {
  Model& lens = m.Ellipsoid({0.19f, 0.16f, 0.08f}, kPurple).At(0.26f, -0.08f, 0).Mirror();
  // A child of the lens, so the lens's mirror makes the second rim too. Ring has been turned
  // upright, which makes its local z the height: 0.2 * 0.85 gives 0.17, close around the lens's
  // 0.16.
  Ring(lens, 0.2f, 0.032f, kPink).Scale(1, 1, 0.85f);
  m.Tube({{-0.08f, -0.03f, 0}, {0, 0.02f, 0}, {0.08f, -0.03f, 0}}, 0.03f, kPink);
  m.Tube({{0.46f, -0.02f, 0}, {0.33f, 0.27f, 0}, {0.2f, 0.29f, 0}}, 0.028f, kPink).Mirror();
}

void Laptop(Model& m) {
  m.Box({0.78f, 0.52f, 0.1f}, kSky).Round(0.04f).At(0, 0.17f, 0);
  m.Box({0.64f, 0.38f, 0.06f}, kDeepBlue).At(0, 0.17f, -0.05f);
  // Narrower at the top, so that the flat keyboard half looks as if it reached towards the viewer.
  Slab(m, {{-0.52f, -0.42f}, {0.52f, -0.42f}, {0.39f, -0.11f}, {-0.39f, -0.11f}}, 0.03f, kSky);
  // The two repeats multiply into two rows of seven keys, from x -0.3 to 0.3.
  m.Box({0.07f, 0.05f, 0.05f}, kSnow)
      .At(-0.3f, -0.2f, -0.1f)
      .Repeat(7, kRight * 0.1f)
      .Repeat(2, -kUp * 0.09f);
}

// Seen from the side, with the beak towards +x, so one wing and one eye on the -z side are enough.
void RubberDuck(Model& m, Color color) {
  m.Ellipsoid({0.4f, 0.25f, 0.25f}, color).At(-0.05f, -0.2f, 0);
  m.Cone(0.13f, 0.3f, color).At(-0.41f, -0.04f, 0).Turn(0, 0, 35);
  m.Ellipsoid({0.2f, 0.11f, 0.05f}, kGold).At(-0.08f, -0.19f, -0.2f);
  m.Ball(0.22f, color).At(0.14f, 0.2f, 0);
  m.Ellipsoid({0.15f, 0.06f, 0.1f}, kOrange).At(0.42f, 0.16f, 0);
  m.Ball(0.04f, kSnow).At(0.2f, 0.26f, -0.2f);
}

void Duck(Model& m) { RubberDuck(m, kYellow); }

void Trainer(Model& m) {
  Slab(m,
       {{-0.46f, -0.17f},
        {0.5f, -0.17f},
        {0.46f, 0.02f},
        {0.16f, 0.08f},
        {-0.08f, 0.33f},
        {-0.24f, 0.2f},
        {-0.46f, 0.3f}},
       0.08f, kMint);
  m.Capsule({-0.43f, -0.22f, 0}, {0.46f, -0.22f, 0}, 0.06f, kSnow);
  m.Capsule({-0.02f, 0.22f, -0.1f}, {-0.1f, 0.12f, -0.1f}, 0.022f, kSnow).Repeat(3, {0.085f, -0.07f, 0});
}

void Sock(Model& m, Color color) {
  Slab(m,
       {{-0.12f, 0.44f}, {-0.14f, -0.26f}, {0.2f, -0.48f}, {0.34f, -0.28f}, {0.12f, -0.1f}, {0.12f, 0.44f}},
       0.09f, color);
  m.Box({0.24f, 0.05f, 0.16f}, kSnow).At(0, 0.33f, 0).Repeat(2, -kUp * 0.11f);
}

void Socks(Model& m) {
  // Add runs Sock with the colour and returns the result as one model, so a whole sock can be
  // moved and turned.
  m.Add(Sock, kPink).At(-0.3f, 0, 0);
  m.Add(Sock, kMint).At(0.16f, 0.03f, 0).Turn(0, 0, 8);
}

void Toothbrush(Model& m) {
  // The parts are drawn level along x, and the group tilts them together.
  Model& brush = m.Group().Turn(0, 0, 35);
  brush.Capsule({-0.5f, -0.05f, 0}, {0.05f, -0.05f, 0}, 0.065f, kLime);
  brush.Capsule({0.05f, -0.05f, 0}, {0.52f, -0.05f, 0}, 0.04f, kLime);
  brush.Capsule(0.026f, 0.19f, kSnow).At(0.26f, 0.07f, 0).Repeat(5, kRight * 0.06f);
}

void Banana(Model& m) {
  // Lifts points by the square of their distance from the middle: x 0 sinks by 0.15, x 0.44 rises
  // by 0.14. The warp bends the ellipsoid alone, so the stem below starts at (0.44, 0.15) to meet
  // it; change both together.
  const auto bend = [](Vec3 p) { return p + kUp * (1.5f * p.x * p.x - 0.15f); };
  Model& fruit = m.Group().Turn(0, 0, 20);
  fruit.Ellipsoid({0.47f, 0.14f, 0.13f}, kYellow).Detail(2).Warp(bend);
  fruit.Capsule({0.44f, 0.15f, 0}, {0.5f, 0.29f, 0}, 0.035f, kLime);
}

/// It looks just like a pistol, for a moment.
void HairDryer(Model& m) {
  m.Ball(0.24f, kPink).At(-0.2f, 0.2f, 0);
  m.Rod({-0.1f, 0.2f, 0}, {0.48f, 0.2f, 0}, 0.19f, kPink).Taper(0.11f);
  m.Capsule({-0.18f, 0, 0}, {-0.24f, -0.3f, 0}, 0.08f, kPink);
  // The group puts its origin at the ball's centre, so Around spreads the five slots in a circle
  // of 0.1 about that point and not about the model's origin.
  m.Group().At(-0.2f, 0.2f, 0).Ellipsoid({0.035f, 0.085f, 0.03f}, kSnow).At(0, 0.1f, 0).Around(5, kForward);
  // Runs from the foot of the handle to the plug at x 0.25.
  m.Tube({{-0.25f, -0.38f, 0}, {-0.1f, -0.46f, 0}, {0.05f, -0.28f, 0}, {0.25f, -0.38f, 0}}, 0.018f, kSnow);
  m.Box({0.12f, 0.1f, 0.08f}, kSnow).At(0.3f, -0.38f, 0);
}

void Teddy(Model& m) {
  constexpr Color kFur = Rgb(0xffb070);
  m.Ellipsoid({0.21f, 0.24f, 0.18f}, kFur).At(0, -0.18f, 0);
  m.Ball(0.22f, kFur).At(0, 0.22f, 0);
  m.Ball(0.085f, kFur).At(0.19f, 0.41f, 0).Mirror();
  m.Capsule({0.22f, -0.06f, 0}, {0.36f, 0, 0}, 0.075f, kFur).Mirror();
  m.Ball(0.105f, kFur).At(0.21f, -0.4f, 0).Mirror();
  m.Ellipsoid({0.08f, 0.06f, 0.05f}, kCream).At(0, 0.14f, -0.2f);
  // About 0.22 from the head's centre, which is the head's radius, so the eyes sit half sunk in
  // its surface.
  m.Ball(0.03f, kSnow).At(0.085f, 0.27f, -0.2f).Mirror();
}

}  // namespace kestrow::items
