#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

/// Clear of the ears, with sideburns.
void Crop(Tailor& t, Color color, float thickness = 0.024f) {
  t.AddShell(HeadLine({41, 41, 40, 36, 22, -6, 6, -8, -26, -35, -40}), thickness, color);
}

/// Parted in the middle and over the ears.
void Curtains(Tailor& t, Color color, float thickness) {
  t.AddShell(HeadLine({50, 39, 32, 23, 6, -22, -38, -45}), thickness, color);
}

/// A leaf of hair that lies on the head, turned by `roll` from the horizontal.
void Lock(Tailor& t, Vec2 place, float roll, float length, Color color) {
  t.OnHead(place.x, place.y, 0.008f)
      .Ellipsoid({length * 0.5f, length, 0.042f}, color)
      .Turn(0, 0, 90 + roll)
      .Sides(10);
}

void SweptFringe(Tailor& t, Color color) {
  Lock(t, {-17, 42}, 20, 0.145f, color);
  Lock(t, {36, 38}, -42, 0.1f, color);
}

void Cropped(Tailor& t, const Garment& c) { Crop(t, c[0], 0.016f); }

void SideParting(Tailor& t, const Garment& c) {
  Crop(t, c[0], 0.03f);
  Lock(t, {-14, 48}, 10, 0.17f, c[0]);
  Lock(t, {42, 42}, -35, 0.1f, c[0]);
}

void Quiff(Tailor& t, const Garment& c) {
  Crop(t, c[0]);
  t.Head()
      .Tube({{0, 0.21f, -0.06f}, {0, 0.245f, 0.1f}, {0.015f, 0.265f, 0.2f}, {0.03f, 0.33f, 0.24f}}, 0.11f,
            c[0])
      .Taper(0.05f)
      .Scale(1.6f, 1, 1);
}

void Spiky(Tailor& t, const Garment& c) {
  Crop(t, c[0]);
  for (Vec2 root : {Vec2(0, 50), {-38, 48}, {38, 48}, {-75, 62}, {75, 62}, {0, 80}, {150, 58}, {-150, 58}}) {
    const Vec3 tip = head::Point(root.x, root.y, 0.075f) + Vec3(0.02f, 0.04f, 0.02f);
    t.Head().Capsule(head::Point(root.x, root.y, -0.02f), tip, 0.075f, c[0]).Taper(0.014f).Sides(6);
  }
}

void FlatTop(Tailor& t, const Garment& c) {
  Crop(t, c[0], 0.012f);
  t.Head().Cylinder(0.225f, 0.19f, c[0]).Taper(0.24f).At(0, 0.265f, -0.01f).Scale(1, 1, 0.94f);
}

/// Crest, then the shaved sides.
void Mohawk(Tailor& t, const Garment& c) {
  Crop(t, c[1], 0.008f);
  for (float up : {48, 72, 98, 124, 150}) {
    t.Head()
        .Capsule(head::Point(0, up), head::Point(0, up, 0.15f), 0.068f, c[0])
        .Taper(0.018f)
        .Scale(0.75f, 1, 1)
        .Sides(8);
  }
}

void Curls(Tailor& t, const Garment& c) {
  Crop(t, c[0], 0.03f);
  for (Vec2 place : {Vec2(15, 48), {48, 40}, {80, 26}, {60, 68}, {118, 36}, {160, 52}}) {
    t.Head().Ball(0.088f, c[0]).At(head::Point(place.x, place.y, -0.002f)).Mirror().Sides(8);
  }
}

void Afro(Tailor& t, const Garment& c) {
  t.AddShell(HeadLine({38, 38, 35, 28, 16, 4, 4, -12, -28, -36}), 0.125f, c[0]);
}

/// What is left round the back of a bald head.
void Tonsure(Tailor& t, const Garment& c) {
  t.Head().Tube({head::Point(76, 13), head::Point(125, 4), head::Point(180, -2), head::Point(-125, 4),
                 head::Point(-76, 13)},
                0.06f, c[0]);
}

/// Hair that falls beside and behind the face, down to `length` below the eyes.
void Fall(Tailor& t, Color color, float length) {
  const Outline bell{
      {0.16f, -length + 0.02f}, {0.33f, -length}, {0.36f, -length + 0.1f}, {0.335f, 0.02f}, {0.26f, 0.17f}};
  const auto tuckIn = [](Vec3 p) {
    return Vec3(p.x * (1 - 0.3f * SmoothStep(-0.02f, -0.2f, p.z)), p.y, p.z);
  };
  t.Head().Lathe(bell, color).Round(0.04f).Arc(236).Sides(20).Warp(tuckIn).Turn(0, 180, 0).Scale(1, 1, 0.9f);
  t.Head().Capsule({0.245f, 0.06f, 0.1f}, {0.265f, 0.06f - length, 0.1f}, 0.05f, color).Taper(0.06f).Mirror();
}

void Bob(Tailor& t, const Garment& c) {
  Curtains(t, c[0], 0.036f);
  SweptFringe(t, c[0]);
  Fall(t, c[0], 0.2f);
}

void LongHair(Tailor& t, const Garment& c) {
  Curtains(t, c[0], 0.036f);
  Fall(t, c[0], 0.34f);
}

void TiedBack(Tailor& t, Color color) {
  t.AddShell(HeadLine({48, 38, 32, 24, 10, -6, 4, -10, -28, -36, -40}), 0.026f, color);
}

/// Hair, then its band.
void Ponytail(Tailor& t, const Garment& c) {
  TiedBack(t, c[0]);
  Lock(t, {-20, 34}, 22, 0.11f, c[0]);
  Model& tail = t.Head().Group().At(head::Point(165, 0)).Turn(0, -32, 0);
  tail.Lathe({{0, -0.36f}, {0.06f, -0.27f}, {0.105f, -0.13f}, {0.095f, -0.02f}, {0.055f, 0.04f}, {0, 0.055f}},
             c[0])
      .At(0, 0, -0.11f)
      .Turn(14, 0, 0)
      .Sides(10);
  tail.Cylinder(0.06f, 0.05f, c[1]).Round(0).At(0, 0, -0.035f).Aim(kForward);
}

/// Hair, then its band.
void Bun(Tailor& t, const Garment& c) {
  TiedBack(t, c[0]);
  SweptFringe(t, c[0]);
  Model& knot = t.OnHead(180, 68, 0.03f);
  knot.Ball(0.115f, c[0]).At(0, 0, 0.075f).Sides(12);
  knot.Cylinder(0.095f, 0.04f, c[1]).Round(0).Aim(kForward);
}

/// Hair, then its bands.
void Puffs(Tailor& t, const Garment& c) {
  TiedBack(t, c[0]);
  Model& puff = t.OnHead(98, 42, 0.03f).Mirror();
  puff.Ball(0.125f, c[0]).At(0, 0, 0.09f).Sides(12);
  puff.Cylinder(0.09f, 0.04f, c[1]).Round(0).Aim(kForward);
}

/// Hair, then its bands.
void Braids(Tailor& t, const Garment& c) {
  TiedBack(t, c[0]);
  Model& braid = t.Head().Group().At(0.27f, -0.13f, -0.03f).Turn(-30, 0, 10).Mirror().Sides(8);
  braid.Ball(0.058f, c[0]).Repeat(2, {0, -0.08f, 0});
  braid.Cone(0.045f, 0.1f, c[0]).Round(0).At(0, -0.19f, 0);
  braid.Cylinder(0.036f, 0.035f, c[1]).At(0, -0.145f, 0);
}

}  // namespace

GarmentPatterns HairPatterns() {
  return {{"cropped", Cropped},   {"sideParting", SideParting},
          {"quiff", Quiff},       {"spiky", Spiky},
          {"flatTop", FlatTop},   {"mohawk", Mohawk},
          {"curls", Curls},       {"afro", Afro},
          {"tonsure", Tonsure},   {"bob", Bob},
          {"longHair", LongHair}, {"ponytail", Ponytail},
          {"bun", Bun},           {"puffs", Puffs},
          {"braids", Braids}};
}

}  // namespace kestrow
