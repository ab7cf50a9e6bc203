/*
 * Models of the things that may not be carried, built like the everyday ones from solids, tubes
 * and outlines that show their best side to -z. Long things are laid out along one axis in a
 * group, which is then tilted as a whole. Spark and Pill are small parts that several places here
 * share.
 */
#include "art/items/item_shapes.h"

namespace kestrow::items {

using namespace palette;

namespace {

constexpr Color kMetal = Rgb(0xffc070);

void Spark(Model& m) { m.Extrude(StarOutline(0.12f, 7), 0.05f, kYellow).Round(0.015f); }

void Pill(Model& m, float length) {
  // The colour changes at the middle of the pill's length, and the radius follows the length, so
  // pills of different sizes keep one shape.
  m.Capsule(length * 0.22f, length, kSnow).Paint([](Vec3 p) { return p.y > 0 ? kSnow : kOrange; });
}

}  // namespace

void Pistol(Model& m) {
  m.Box({1.05f, 0.21f, 0.16f}, kMetal).Round(0.05f).At(0.04f, 0.24f, 0);
  m.Capsule({-0.15f, 0.24f, 0}, {0.58f, 0.24f, 0}, 0.04f, kSnow);
  // Two sights, at x -0.4 and 0.48.
  m.Box({0.06f, 0.06f, 0.05f}, kMetal).At(-0.4f, 0.37f, 0).Repeat(2, kRight * 0.88f);
  Model& grip = m.Box({0.27f, 0.56f, 0.16f}, kOrange).Round(0.06f).At(-0.35f, -0.12f, 0).Turn(0, 0, -14);
  // The ridges belong to the grip and lean with it.
  grip.Capsule({-0.05f, -0.19f, 0}, {0.05f, -0.19f, 0}, 0.032f, kYellow).Repeat(5, kUp * 0.085f);
  m.Tube({{-0.2f, -0.06f, 0}, {0, -0.08f, 0}, {0.09f, 0, 0}, {0.1f, 0.13f, 0}}, 0.025f, kMetal);
  m.Tube({{-0.07f, 0.13f, 0}, {-0.08f, 0.06f, 0}, {-0.03f, 0.01f, 0}}, 0.022f, kSnow);
}

void Bomb(Model& m) {
  // Turned about the ball's centre, so the neck, fuse and spark tilt while the ball stays in
  // place.
  Model& bomb = m.Group().At(-0.1f, -0.1f, 0).Turn(0, 0, -35);
  bomb.Ball(0.39f, kOrange);
  bomb.Cylinder(0.11f, 0.13f, kMetal).At(0, 0.44f, 0);
  bomb.Tube({{0, 0.5f, 0}, {0.03f, 0.64f, 0}, {0.16f, 0.68f, 0}, {0.26f, 0.62f, 0}}, 0.025f, kSnow);
  bomb.Add(Spark).At(0.34f, 0.6f, 0);
  // The outer group moves the mirror plane to the ball's centre, and the inner one is turned and
  // mirrored there, which crosses the two bones on the ball. They are kept out of the tilted group
  // so that the cross stays upright.
  Model& bones = m.Group().At(-0.1f, -0.1f, 0).Group().Turn(0, 0, 40).Mirror();
  bones.Capsule({-0.19f, 0, 0}, {0.19f, 0, 0}, 0.03f, kSnow);
  // Two knobs at one end, mirrored to the other.
  bones.Ball(0.042f, kSnow).At(0.22f, 0.035f, 0).Repeat(2, -kUp * 0.07f).Mirror();
}

void Sword(Model& m) {
  Model& sword = m.Group().Turn(0, 0, 6);
  Slab(sword, {{-0.55f, -0.09f}, {0.85f, -0.09f}, {1.1f, 0}, {0.85f, 0.09f}, {-0.55f, 0.09f}}, 0.01f, kMetal);
  sword.Capsule({-0.5f, 0, 0}, {0.75f, 0, 0}, 0.015f, kSnow);
  // This form of Capsule stands upright, so it crosses the blade as the guard.
  sword.Capsule(0.055f, 0.56f, kYellow).At(-0.6f, 0, 0);
  sword.Ball(0.06f, kOrange).At(-0.7f, 0, 0).Repeat(3, -kRight * 0.085f);
  sword.Ball(0.09f, kYellow).At(-1, 0, 0);
}

void Dynamite(Model& m) {
  // Three sticks laid along x at y -0.26, -0.05 and 0.16. The straps and the clock are centred on
  // the middle one.
  m.Cylinder(0.1f, 0.95f, kCoral).Round(0.04f).Aim(kRight).At(-0.1f, -0.26f, 0).Repeat(3, kUp * 0.21f);
  m.Box({0.08f, 0.66f, 0.24f}, kMetal).At(-0.42f, -0.05f, 0).Repeat(2, kRight * 0.64f);
  Model& clock = m.Group().At(-0.1f, -0.05f, -0.2f);
  Ring(clock, 0.18f, 0.03f, kSnow);
  clock.Capsule({}, {0, 0.12f, 0}, 0.018f, kSnow);
  clock.Capsule({}, {0.08f, -0.04f, 0}, 0.018f, kSnow);
  m.Tube({{0.38f, -0.05f, 0}, {0.52f, 0, 0}, {0.5f, 0.18f, 0}, {0.56f, 0.3f, 0}}, 0.022f, kSnow);
  m.Add(Spark).At(0.58f, 0.37f, 0);
}

void Grenade(Model& m) {
  m.Ellipsoid({0.3f, 0.37f, 0.3f}, kOrange).At(0, -0.13f, 0);
  Model& ribs = m.Group().At(0, -0.13f, 0);
  ribs.Torus(0.3f, 0.016f, kMetal);
  // The rings follow the body's surface: 0.18 from its middle, an ellipsoid of 0.3 by 0.37 is
  // about 0.26 wide. A change to the body needs new radii here.
  ribs.Torus(0.26f, 0.016f, kMetal).At(0, -0.18f, 0).Repeat(2, kUp * 0.36f);
  // The stretched side is turned to stand up: 0.3 * 1.23 is 0.369, the body's half height. Turning
  // by 25 degrees and mirroring makes two ribs that cross.
  ribs.Torus(0.3f, 0.016f, kMetal).Scale(1.23f, 1, 1).Turn(0, 0, 90).Turn(0, 25, 0).Mirror();
  m.Box({0.22f, 0.2f, 0.2f}, kMetal).At(0, 0.32f, 0);
  m.Tube({{-0.08f, 0.44f, 0}, {0.2f, 0.4f, 0}, {0.37f, 0.12f, 0}, {0.39f, -0.2f, 0}}, 0.035f, kYellow);
  Ring(m, 0.11f, 0.022f, kSnow).At(-0.23f, 0.32f, 0);
}

void Pills(Model& m) {
  Model& jar = m.Box({0.56f, 0.72f, 0.4f}, kOrange).Round(0.12f).At(-0.33f, -0.1f, 0);
  jar.Box({0.5f, 0.16f, 0.36f}, kMetal).At(0, 0.45f, 0);
  for (int i = 0; i < 6; ++i)
    jar.Add(Pill, 0.2f).At(i % 2 * 0.22f - 0.11f, i / 2 * 0.2f - 0.21f, 0).Turn(0, 0, 35 + i * 67);
  m.Add(Pill, 0.5f).At(0.33f, 0.17f, 0).Turn(0, 0, -40);
  m.Add(Pill, 0.5f).At(0.36f, -0.28f, 0).Turn(0, 0, 75);
}

/// Sitting with its knees up, and waving.
void Stowaway(Model& m) {
  Model& skull = m.Ball(0.21f, kSnow).At(-0.34f, 0.29f, 0);
  Ring(skull, 0.05f, 0.016f, kCyan).At(0.08f, 0, -0.2f).Mirror();
  skull.Box({0.04f, 0.08f, 0.06f}, kSnow).At(-0.075f, -0.21f, -0.1f).Repeat(4, kRight * 0.05f);
  // The vertebrae drift towards +x as they go down, and the ribs below drift with them, so the
  // back leans.
  m.Ball(0.036f, kSnow).At(-0.36f, 0.02f, 0).Repeat(7, {0.012f, -0.06f, 0});
  m.Torus(0.15f, 0.02f, kSnow).Turn(-22, 0, 0).At(-0.34f, -0.05f, 0).Repeat(3, {0.015f, -0.085f, 0});
  m.Ellipsoid({0.13f, 0.075f, 0.1f}, kSnow).At(-0.25f, -0.4f, 0);
  // Draws a bone between neighbouring joints and a ball at each joint but the first, which is left
  // to the body. Starting at 1 means that an empty list draws nothing.
  const auto limb = [&m](const std::vector<Vec3>& joints) {
    for (size_t i = 1; i < joints.size(); ++i) {
      m.Capsule(joints[i - 1], joints[i], 0.028f, kSnow);
      m.Ball(0.048f, kSnow).At(joints[i]);
    }
  };
  limb({{-0.18f, -0.38f, 0}, {0.14f, -0.08f, 0}, {0.32f, -0.42f, 0}, {0.44f, -0.42f, 0}});
  limb({{-0.18f, -0.42f, 0}, {0.3f, -0.14f, 0}, {0.55f, -0.38f, 0}, {0.64f, -0.3f, 0}});
  limb({{-0.48f, 0, 0}, {-0.61f, -0.2f, 0}, {-0.56f, -0.42f, 0}});
  limb({{-0.2f, 0, 0}, {0.02f, 0.06f, 0}, {0.1f, 0.28f, 0}});
  // Fingers fan out from the hand, and the square term shortens the outer ones: the tip is at y
  // 0.439 for x 0.03, but 0.354 for x 0.24.
  for (const float x : {0.03f, 0.11f, 0.19f, 0.24f})
    m.Capsule({0.1f, 0.3f, 0}, {x, 0.44f - x * x * 1.5f, 0}, 0.016f, kSnow);
}

void Snake(Model& m) {
  // From the neck to the tail; Taper thins the body in that direction.
  const std::vector<Vec3> coils{{0.42f, 0.27f, 0},   {0.2f, 0.3f, 0},    {0.14f, 0.05f, 0}, {0.3f, -0.2f, 0},
                                {0.12f, -0.36f, 0},  {-0.1f, -0.15f, 0}, {-0.2f, 0.2f, 0},  {-0.42f, 0.2f, 0},
                                {-0.45f, -0.15f, 0}, {-0.62f, -0.3f, 0}, {-0.76f, -0.1f, 0}};
  m.Tube(coils, 0.095f, kLime).Taper(0.025f);
  // Thinner than the tail's 0.025, so this line stays inside the body along its whole length.
  m.Tube(coils, 0.016f, kSnow);
  m.Ellipsoid({0.17f, 0.12f, 0.12f}, kLime).At(0.5f, 0.27f, 0);
  m.Ball(0.04f, kSnow).At(0.52f, 0.32f, -0.1f);
  // The fork splits along z, where it would be hidden from the front; the quarter turn about x
  // makes it open up and down.
  m.Group()
      .At(0.66f, 0.24f, 0)
      .Turn(90, 0, 0)
      .Tube({{}, {0.08f, 0, 0}, {0.15f, 0, 0.04f}}, 0.014f, kPink)
      .MirrorZ();
}

void Crown(Model& m) {
  Slab(m,
       {{-0.42f, -0.28f},
        {0.42f, -0.28f},
        {0.54f, 0.24f},
        {0.25f, -0.02f},
        {0, 0.34f},
        {-0.25f, -0.02f},
        {-0.54f, 0.24f}},
       0.02f, kGold);
  m.Capsule({-0.42f, -0.35f, 0}, {0.42f, -0.35f, 0}, 0.07f, kYellow);
  m.Ball(0.07f, kSnow).At(0.55f, 0.29f, 0).Mirror();
  m.Ball(0.08f, kSnow).At(0, 0.4f, 0);
  m.Ellipsoid({0.07f, 0.1f, 0.05f}, kCyan).At(0, -0.1f, -0.1f);
  m.Ball(0.055f, kPink).At(0.27f, -0.16f, -0.1f).Mirror();
}

void Axe(Model& m) {
  // Drawn upright and then laid almost flat by the group.
  Model& axe = m.Group().Turn(0, 0, 98).At(-0.08f, 0, 0);
  axe.Capsule(0.05f, 1.75f, kOrange).At(0, -0.2f, 0);
  axe.Torus(0.055f, 0.02f, kSnow).At(0, -0.95f, 0).Repeat(4, kUp * 0.08f);
  axe.Cone(0.06f, 0.18f, kSnow).At(0, 0.74f, 0);
  // One blade, starting at the shaft's surface at x 0.05; the mirror adds the other.
  Slab(axe,
       {{0.05f, 0.27f},
        {0.2f, 0.24f},
        {0.34f, 0.04f},
        {0.46f, 0.22f},
        {0.46f, 0.5f},
        {0.34f, 0.68f},
        {0.2f, 0.48f},
        {0.05f, 0.45f}},
       0.04f, kMetal)
      .Mirror();
}

}  // namespace kestrow::items
