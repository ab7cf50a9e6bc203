/*
 * Models hats, helmets and other headwear, and lists them by name in a table of functions. Most
 * hats are built in the tilted group that Hat returns, from profiles spun round its upright axis
 * by Turned, Band, Crown and Brim, with Peak and badges added in the same coordinates. Helmets and
 * the headscarf are shells over the head, bounded by a HeadLine, and their trim is placed on the
 * head directly. The helpers that return a Model let a garment go on to warp, round or move the
 * piece.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kBand = 0.3f;  // The radius of a hat where it meets the hair.

/// Where a hat sits: pushed back, so that the brows stay in view.
Model& Hat(Tailor& t, float roll = 0) {
  // Pieces added to this group share its tilt and its slight flattening from front to back, so a
  // garment can treat its hat as round and level.
  return t.Head().Group().At(0, 0.125f, -0.025f).Turn(-12, 0, roll).Scale(1, 1, 0.94f);
}

Model& Turned(Model& hat, Outline profile, Color color) {
  return hat.Lathe(std::move(profile), color).Sides(20);
}

Model& Band(Model& hat, float from, float to, Color color, float radius = kBand + 0.006f) {
  // The profile turns inwards at both ends, so no open edge shows. The default radius stands 0.006
  // outside a plain Crown, which keeps the two surfaces from coinciding.
  return Turned(hat, {{radius - 0.06f, from}, {radius, from}, {radius, to}, {radius - 0.04f, to}}, color);
}

Model& Crown(Model& hat, float height, Color color, float radius = kBand) {
  // A quarter circle of radius 1, from the rim to the top, scaled to size; `height` is therefore
  // where the dome ends above the band.
  return Turned(hat, surfaces::Arc({}, 1, 0, 90, 5), color).Scale(radius, height, radius);
}

Model& Brim(Model& hat, float radius, Color color, float rise = 0) {
  // The profile starts and ends inside kBand, hidden by the crown. `rise` moves just the outer
  // edge: negative values make the brim droop, as on SunHat.
  return Turned(hat,
                {{0.24f, -0.012f},
                 {radius - 0.015f, rise - 0.016f},
                 {radius, rise},
                 {radius - 0.015f, rise + 0.016f},
                 {0.26f, 0.026f}},
                color);
}

void Peak(Model& hat, float length, Color color) {
  // Lowers the sides by the square of their distance from the middle: about 0.03 at x = 0.235.
  const auto curve = [](Vec3 p) { return p - kUp * (p.x * p.x * 0.55f); };
  hat.Ellipsoid({0.235f, 0.02f, length}, color).Sides(12).Warp(curve).At(0, 0.026f, 0.26f).Turn(21, 0, 0);
}

void Crest(Model& hat, Vec3 place, float size, Color color) {
  hat.Extrude(ShieldOutline(size * 0.9f, size), 0.03f, color).Round(0.01f).At(place).Turn(8, 0, 0);
}

/// Crown, band and peak, badge.
void PeakedCap(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, 3);
  // Lifts the front and lowers the back, more so higher up: at height 0.165 and z = 0.362 the
  // change is 0.033. The foot of the cap hardly moves, so it still meets the band.
  const auto saddle = [](Vec3 p) { return p + kUp * (p.y * p.z * 0.55f); };
  Turned(hat,
         {{0.29f, 0.05f}, {0.355f, 0.135f}, {0.362f, 0.165f}, {0.335f, 0.193f}, {0.2f, 0.22f}, {0, 0.228f}},
         c[0])
      .Warp(saddle);
  Band(hat, 0, 0.065f, c[1]);
  Peak(hat, 0.18f, Lighter(c[1], 0.12f));
  // A strip 0.008 outside the band, over 140 degrees of it. This cap reads its third colour
  // without a test, so a garment has to supply one.
  Turned(hat, {{0.314f, 0.04f}, {0.314f, 0.06f}}, c[2]).Arc(140);
  Crest(hat, {0, 0.128f, 0.348f}, 0.115f, c[2]);
}

/// Crown, peak and button, badge.
void BaseballCap(Tailor& t, const Garment& c) {
  Model& hat = Hat(t);
  Crown(hat, 0.245f, c[0], kBand + 0.008f);
  Peak(hat, 0.22f, c[1]);
  hat.Dome(Vec3(0.028f), c[1]).At(0, 0.24f, 0);
  if (c.colors.size() > 2)
    hat.Extrude(StarOutline(0.062f), 0.03f, c[2]).At(0, 0.125f, 0.262f).Turn(-34, 0, 0);
}

/// Crown, peak.
void BackwardsCap(Tailor& t, const Garment& c) {
  // The inner group turns the cap alone, so the tilt from Hat still leans back relative to the
  // head. At 140 degrees, not 180, the peak points back and to one side.
  Model& hat = Hat(t, 6).Group().Turn(0, 140, 0);
  Crown(hat, 0.215f, c[0]);
  Band(hat, 0, 0.03f, c[1]);
  Peak(hat, 0.22f, c[1]);
}

void FlatCap(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, -5);
  hat.Ellipsoid({0.325f, 0.125f, 0.35f}, c[0]).Sides(16).At(0, 0.085f, 0.025f).Turn(8, 0, 0);
  Peak(hat, 0.17f, Darker(c[0]));
}

/// Felt, band, and a star if there is a third colour.
void CowboyHat(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, -4);
  // The crease is deepest along the middle and gone 0.15 to either side. It takes 16% of the
  // height, so 0.29 drops by about 0.046.
  const auto dent = [](Vec3 p) { return p - kUp * (SmoothStep(0.15f, 0, std::abs(p.x)) * p.y * 0.16f); };
  Turned(hat, {{kBand, 0}, {0.255f, 0.22f}, {0.21f, 0.28f}, {0.12f, 0.295f}, {0, 0.29f}}, c[0]).Warp(dent);
  // The fourth power leaves the brim nearly flat by the crown and curls its sides: 0.018 up at x =
  // 0.3, but 0.127 at the edge, 0.49.
  Brim(hat, 0.49f, c[0]).Warp([](Vec3 p) { return p + kUp * (std::pow(p.x, 4.0f) * 2.2f); });
  // The felt narrows upwards, to about 0.285 at the band's top edge, so a band of radius kBand
  // already stands clear of it.
  Band(hat, 0.02f, 0.075f, c[1], kBand);
  if (c.colors.size() > 2) hat.Extrude(StarOutline(0.07f), 0.03f, c[2]).At(0, 0.14f, 0.28f).Turn(-10, 0, 0);
}

/// Felt, band.
void Fedora(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, 7);
  Turned(hat, {{kBand, 0}, {0.255f, 0.2f}, {0.22f, 0.24f}, {0.16f, 0.24f}, {0, 0.2f}}, c[0]);
  // The cube keeps the sign of z, so one term dips the front edge by 0.037 and raises the back by
  // as much.
  Brim(hat, 0.42f, c[0]).Warp([](Vec3 p) { return p + kUp * (p.z * p.z * p.z * -0.5f); });
  Band(hat, 0.02f, 0.085f, c[1], kBand);
}

/// Straw, ribbon.
void SunHat(Tailor& t, const Garment& c) {
  // Tips the hat about 6 degrees further back than Hat does.
  Model& hat = Hat(t, 5).Group().Turn(-6, 0, 0);
  Crown(hat, 0.23f, c[0], kBand + 0.01f);
  Brim(hat, 0.48f, c[0], -0.04f);
  Band(hat, 0.02f, 0.075f, c[1], kBand + 0.014f);
}

/// Crown, brim and chequers, badge.
void Bowler(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, 4);
  Crown(hat, 0.25f, c[0]);
  Brim(hat, 0.38f, c[1], 0.02f).Warp([](Vec3 p) { return p + kUp * (p.x * p.x * 0.3f); });
  // Each row has 15 pieces, one every 24 degrees and 12 wide, so half of it is gaps; the 12 degree
  // turn sets the second row over those gaps. The second row begins at the radius and height where
  // the first ends, 0.296 and 0.076, so the two join as they lean in with the crown.
  for (int row : {0, 1}) {
    const float radius = kBand + 0.004f - row * 0.008f, low = 0.04f + row * 0.036f;
    hat.Lathe({{radius, low}, {radius - 0.008f, low + 0.036f}}, c[1])
        .Arc(12)
        .Turn(0, row * 12.0f, 0)
        .Around(15);
  }
  hat.Extrude(StarOutline(0.055f, 6, 0.6f), 0.03f, c[2]).At(0, 0.16f, 0.235f).Turn(-38, 0, 0);
}

/// Wool, turn-up, and a bobble if there is a third colour.
void Beanie(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, 4);
  Crown(hat, 0.26f, c[0]);
  Band(hat, -0.01f, 0.08f, c[1], kBand + 0.018f).Round(0.02f);
  if (c.colors.size() > 2) hat.Ball(0.068f, c[2]).At(0, 0.3f, 0);
}

/// Felt, and a badge if there is a second colour.
void Beret(Tailor& t, const Garment& c) {
  Model& hat = Hat(t);
  Band(hat, 0.01f, 0.05f, Darker(c[0], 0.3f));
  // Slides the felt sideways in proportion to its height above 0.04 and lowers the side it slides
  // to. At x = 0.3 and height 0.15 that is 0.033 across and 0.03 down, while the foot, at 0.045,
  // stays on the band.
  const auto slouch = [](Vec3 p) { return p + Vec3(0.3f, -0.9f * p.x, 0) * (p.y - 0.04f); };
  Turned(hat, {{kBand, 0.045f}, {0.345f, 0.1f}, {0.335f, 0.15f}, {0.23f, 0.205f}, {0, 0.225f}}, c[0])
      .Warp(slouch);
  if (c.colors.size() > 1) Crest(hat, {-0.07f, 0.115f, 0.335f}, 0.1f, c[1]);
}

void HardHat(Tailor& t, const Garment& c) {
  Model& hat = Hat(t);
  Crown(hat, 0.24f, c[0]);
  // Set forward, so that the brim is deeper over the face than at the back.
  Brim(hat, 0.35f, c[0]).At(0, 0, 0.025f);
  // Narrow and 0.03 higher than the crown, so it shows as a ridge from front to back.
  hat.Dome({0.06f, 0.27f, 0.3f}, Lighter(c[0])).Sides(12);
}

void ChefHat(Tailor& t, const Garment& c) {
  Model& hat = Hat(t, 5);
  Band(hat, 0, 0.19f, c[0], kBand - 0.005f);
  // Five balls in a ring, centred above the top of the band at 0.19 so that their lower parts sink
  // into it.
  hat.Ball(0.17f, c[0]).At(0, 0.27f, 0.18f).Around(5).Sides(10);
}

/// Crown, fur, badge.
void FurHat(Tailor& t, const Garment& c) {
  Model& hat = Hat(t);
  Crown(hat, 0.25f, c[0]);
  hat.Torus(0.28f, 0.07f, c[1]).Sides(16).Detail(0.7f).At(0, 0.06f, 0).Scale(1, 1.2f, 1);
  hat.Ellipsoid({0.06f, 0.15f, 0.115f}, c[1]).Sides(8).At(0.33f, -0.09f, -0.02f).Turn(0, 0, 10).Mirror();
  hat.Extrude(StarOutline(0.075f, 6, 0.45f), 0.03f, c[2]).At(0, 0.075f, 0.35f);
}

/// Shell, metalwork, plume.
void ParadeHelmet(Tailor& t, const Garment& c) {
  Model& hat = Hat(t);
  Crown(hat, 0.33f, c[0]);
  Brim(hat, 0.35f, c[1], -0.02f).At(0, 0, 0.015f);
  hat.Extrude(StarOutline(0.09f, 8, 0.62f), 0.04f, c[1]).At(0, 0.14f, 0.268f).Turn(-22, 0, 0);
  hat.Cylinder(0.038f, 0.07f, c[1]).At(0, 0.34f, 0);
  hat.Tube({{0, 0.37f, 0.01f}, {0, 0.45f, -0.05f}, {0, 0.42f, -0.19f}}, 0.035f, c[2]).Taper(0.08f).Sides(8);
}

void HelmetShell(Tailor& t, Color color, float thickness) {
  // Unlike a hairline, this line keeps falling past the ears: -40 at 90 degrees, and -54 from 120
  // to the nape.
  t.AddShell(HeadLine({36, 36, 35, 30, 12, -28, -40, -48, -54}), thickness, color);
}

/// A strip that runs over the helmet from brow to nape.
void Ridge(Tailor& t, float lift, float halfWidth, Color color) {
  const auto pointAt = [=](float u, float v) {
    // The angle passes the crown at 90 and ends at 220, which is 40 degrees below eye level at the
    // back. The width is added as a plain sideways offset, so the strip does not narrow over the
    // crown. `lift` has to exceed the thickness of the shell beneath: Helmet uses 0.06 over 0.055.
    return head::Point(0, Lerp(44, 220, v), lift) + kRight * (halfWidth * (1 - 2 * u));
  };
  t.Head().Sheet(1, 12, pointAt, color);
}

void EarPieces(Tailor& t, float radius, Color rim, Color middle) {
  // Mirroring the outer group gives both ears. The inner group aims the upright axis of its pieces
  // out of the head, so the cone's 0.04 along y moves it outwards.
  Model& ear = t.OnHead(90, -6, 0.045f).Mirror().Group().Aim(kForward).Sides(10);
  ear.Cylinder(radius, 0.06f, rim).Taper(radius * 0.8f).Round(0);
  ear.Cone(radius * 0.55f, 0.02f, middle).Round(0).At(0, 0.04f, 0);
}

/// Shell, trim.
void Helmet(Tailor& t, const Garment& c) {
  HelmetShell(t, c[0], 0.055f);
  Ridge(t, 0.06f, 0.04f, c[1]);
  EarPieces(t, 0.095f, c[1], c[0]);
}

/// Leather, lining.
void FlyingCap(Tailor& t, const Garment& c) {
  HelmetShell(t, c[0], 0.04f);
  t.Head().Ellipsoid({0.055f, 0.14f, 0.1f}, c[1]).Sides(10).At(0.305f, -0.09f, 0.02f).Mirror();
}

/// Shell, metalwork, wings.
void WingedHelmet(Tailor& t, const Garment& c) {
  HelmetShell(t, c[0], 0.05f);
  EarPieces(t, 0.09f, c[1], c[2]);
  const Outline wing{{0, -0.03f},    {0.12f, 0.02f}, {0.17f, 0.1f},  {0.12f, 0.1f},  {0.21f, 0.21f},
                     {0.14f, 0.19f}, {0.2f, 0.35f},  {0.04f, 0.22f}, {-0.02f, 0.08f}};
  // Feathers are the teeth of one outline; its root lies near the origin, so the turn swings the
  // wing about the side of the head.
  t.Head().Extrude(wing, 0.035f, c[2]).At(0.33f, 0.02f, 0).Turn(0, 25, 0).Mirror();
  t.OnHead(0, 48, 0.06f).Extrude(StarOutline(0.11f), 0.04f, c[2]).Round(0.01f).Turn(12, 0, 0);
}

void Headscarf(Tailor& t, const Garment& c) {
  t.AddShell(HeadLine({38, 37, 33, 24, 4, -50, -70}), 0.066f, c[0]);
  // The roll at the neck belongs to the trunk, not the head, so its height of 1.11 is in the
  // trunk's coordinates.
  t.Trunk().Torus(0.13f, 0.06f, Darker(c[0], 0.12f)).At(0, 1.11f, 0.01f).Turn(10, 0, 0).Detail(0.8f);
}

void Headband(Tailor& t, const Garment& c) { Band(Hat(t), 0.005f, 0.06f, c[0], kBand - 0.002f); }

/// Band, cups.
void Headphones(Tailor& t, const Garment& c) {
  // A ring lying flat is stood upright by the quarter turn, which brings its front to the top. The
  // arc goes 10 degrees past a half circle, to reach down to the cups.
  t.Head().Torus(0.335f, 0.024f, c[0]).Arc(190).Turn(-90, 0, 0);
  EarPieces(t, 0.1f, c[1], c[0]);
}

}  // namespace

GarmentPatterns HeadgearPatterns() {
  return {{"peakedCap", PeakedCap},
          {"baseballCap", BaseballCap},
          {"backwardsCap", BackwardsCap},
          {"flatCap", FlatCap},
          {"cowboyHat", CowboyHat},
          {"fedora", Fedora},
          {"sunHat", SunHat},
          {"bowler", Bowler},
          {"beanie", Beanie},
          {"beret", Beret},
          {"hardHat", HardHat},
          {"chefHat", ChefHat},
          {"furHat", FurHat},
          {"paradeHelmet", ParadeHelmet},
          {"helmet", Helmet},
          {"flyingCap", FlyingCap},
          {"wingedHelmet", WingedHelmet},
          {"headscarf", Headscarf},
          {"headband", Headband},
          {"headphones", Headphones}};
}

}  // namespace kestrow
