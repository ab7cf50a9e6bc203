/*
 * Models hairstyles on a head and lists them by name in a table of functions. Most styles begin
 * with a shell from Crop or TiedBack and add locks, balls or capsules to it, while Fall and
 * Tonsure work out a sheet point by point. Places on the head are in degrees, first round from the
 * nose and then up from the eyes, with a lift off the surface as a third value. Colour 0 is the
 * hair; colour 1, where a style reads it, is a band or the shaved sides.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

/// Clear of the ears, with sideburns.
Model& Crop(Tailor& t, Color color, float thickness = 0.024f) {
  // The line dips to -8 at 75 degrees for the sideburn and climbs back to 6 at 90 to clear the
  // ear. The shell is returned so that a style can reshape it, as FlatTop does.
  return t.AddShell(HeadLine({41, 41, 40, 36, 22, -8, 6, -12, -34, -46, -52}), thickness, color);
}

void TiedBack(Tailor& t, Color color) {
  t.AddShell(HeadLine({48, 38, 32, 24, 10, -6, 4, -14, -34, -46, -52}), 0.026f, color);
}

/// A leaf of hair that lies on the head, turned by `roll` from the horizontal.
void Lock(Tailor& t, Vec2 place, float roll, float length, Color color) {
  // The ellipsoid is longest along its y axis, so 90 degrees lay it level before `roll` tilts it.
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
  t.Head().Ellipsoid({0.19f, 0.095f, 0.2f}, c[0]).At(-0.03f, 0.255f, 0.11f).Turn(-12, -14, -8).Sides(14);
  Lock(t, {40, 44}, -30, 0.1f, c[0]);
}

void Spiky(Tailor& t, const Garment& c) {
  Crop(t, c[0]);
  for (Vec2 root : {Vec2(0, 50), {-38, 48}, {38, 48}, {-75, 62}, {75, 62}, {0, 80}, {150, 58}, {-150, 58}}) {
    // The root is sunk 0.02 into the head to hide its end. The shift is not mirrored, so the
    // spikes lean the same way on both sides.
    const Vec3 tip = head::Point(root.x, root.y, 0.075f) + Vec3(0.02f, 0.04f, 0.02f);
    t.Head().Capsule(head::Point(root.x, root.y, -0.02f), tip, 0.075f, c[0]).Taper(0.014f).Sides(6);
  }
}

void FlatTop(Tailor& t, const Garment& c) {
  Crop(t, c[0], 0.018f).Warp([](Vec3 p) {
    const float raised = SmoothStep(0.16f, 0.29f, p.y);
    // The height is left out of the scaling and added back, so the top spreads by up to 1.4
    // without growing taller from it. Below 0.16 nothing moves, which keeps the hairline where
    // Crop put it.
    return Vec3(p.x, 0, p.z) * (1 + 0.4f * raised) + kUp * (p.y + 0.075f * SmoothStep(0.17f, 0.25f, p.y));
  });
}

/// Crest, then the shaved sides.
void Mohawk(Tailor& t, const Garment& c) {
  Crop(t, c[1], 0.016f);
  // Angles above 90 carry on over the crown, so 150 is 30 degrees up at the back.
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
  TiedBack(t, c[0]);
  t.Head().Ellipsoid({0.39f, 0.33f, 0.36f}, c[0]).At(0, 0.175f, -0.105f).Sides(20);
}

/// What is left round the back of a bald head.
void Tonsure(Tailor& t, const Garment& c) {
  const auto pointAt = [](float u, float v) {
    // `around` runs from 292 to 68, centred on the nape at 180; `fromEar` is 0 at either end and
    // 112 at the nape.
    const float around = 292 - 224 * u, fromEar = 112 - std::abs(around - 180);
    const float up = Lerp(Lerp(4, -46, SmoothStep(24, 70, fromEar)), Lerp(30, 16, fromEar / 112), v);
    // Zero along both edges and at the ends, where the sheet sinks 0.006 into the head and leaves
    // no open rim. Rounding can make the sine of pi slightly negative, and a fractional power of
    // that would be NaN, hence the max.
    const float fullness = std::pow(std::max(std::sin(v * kPi), 0.0f), 0.6f) * InverseLerp(0, 14, fromEar);
    return head::Point(around, up, Lerp(-0.006f, 0.045f, fullness));
  };
  t.Head().Sheet(16, 5, pointAt, c[0]);
}

/// Parted in the middle, and falling over the ears to `length` below the eyes.
void Fall(Tailor& t, Color color, float length) {
  constexpr float kEnds = -50;
  const auto pointAt = [=, edge = HeadLine({50, 40, 33, 24, 4, kEnds})](float u, float v) {
    // The sheet starts and ends at the nape, so its seam is at the back. `v` climbs from the
    // hairline to the crown at 90, with the rows closest together near the hairline.
    const float around = 180 - 360 * u, up = Lerp(edge(around), 90, v * v * (1.6f - 0.6f * v));
    const float fallen = InverseLerp(0, kEnds, up);
    // Below eye level the angle stops at 0, so hair drops straight from there instead of following
    // the skull in to the neck.
    Vec3 outer = head::Point(around, std::max(up, 0.0f), Lerp(0.066f, 0.032f, SmoothStep(0, 28, up)));
    // The fall swells by about 4% a little over a third of the way down, then draws in to 0.94 at
    // the ends.
    outer = outer * (1 + 0.2f * fallen - 0.26f * fallen * fallen) - kUp * (length * fallen);
    // Folds the lower edge in to the head, so that the hair has thickness: at v = 0 the point is
    // on the skull, and by v = 1/11 only 12% of the fold is left.
    return Lerp(head::Point(around, up, -0.006f), outer, 1 - std::pow(1 - v, 22.0f));
  };
  t.Head().Sheet(24, 11, pointAt, color);
}

void Bob(Tailor& t, const Garment& c) {
  SweptFringe(t, c[0]);
  Fall(t, c[0], 0.25f);
}

void LongHair(Tailor& t, const Garment& c) {
  Lock(t, {-24, 36}, 30, 0.12f, c[0]);
  Fall(t, c[0], 0.4f);
}

/// Hair, then its band.
void Ponytail(Tailor& t, const Garment& c) {
  TiedBack(t, c[0]);

  // The group carries place and turn for both hair and band, so they stay in line.
  Model& tail = t.Head().Group().At(head::Point(140, -2)).Turn(0, -58, 0);
  tail.Lathe({{0, -0.38f},
              {0.035f, -0.31f},
              {0.085f, -0.23f},
              {0.11f, -0.13f},
              {0.104f, -0.04f},
              {0.064f, 0.03f},
              {0, 0.055f}},
             c[0])
      .At(0, 0, -0.11f)
      .Turn(14, 0, 0)
      .Sides(12);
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

// The keys are views of string literals, which outlive any copy of the table.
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
