/*
 * Turns the garment names of an outfit into cloth on the body. Each pattern takes the Tailor and a
 * Garment, whose indexed colours it uses for its parts, and adds patches, sheets or solids at
 * fixed heights and angles. Overlapping pieces are ordered by lift: stripes lie lowest at 0.003, a
 * shirt front at 0.005, a jacket at 0.013 and a scarf's end at 0.03. A new piece must choose its
 * lift with these in mind, or surfaces will cut through one another.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kWaist = Tailor::kWaist, kNape = Tailor::kNape;

/// A jacket must then end at the waist, or the skirt would cut through it.
bool Skirted(const Tailor& t) { return t.outfit.Wears("shortSkirt") || t.outfit.Wears("longSkirt"); }

// The cone is aimed along the group's +z, so it points out of the trunk wherever it sits.
void Button(Tailor& t, float around, float height, Color color) {
  t.OnTrunk(around, height, 0.016f).Cone(0.017f, 0.012f, color).Aim(kForward);
}

// The ring runs from 1.075 to 1.135 and so encloses the top of the trunk at 1.115. Its arc leaves
// 70 degrees open, and the half turn sets where that opening lies. One collar point is drawn and
// mirrored.
void Collar(Tailor& t, const Garment& c) {
  t.Trunk().Lathe({{0.135f, 1.075f}, {0.1f, 1.135f}}, c[0]).Arc(290).Turn(0, 180, 0).Scale(1, 1, 0.9f);
  t.OnTrunk(0, 1.055f, 0.016f)
      .Extrude({{0.004f, 0.035f}, {0.055f, -0.04f}, {0.105f, 0.045f}}, 0.014f, c[0])
      .Turn(0, 12, 0)
      .Mirror();
}

void RollNeck(Tailor& t, const Garment& c) {
  t.Trunk().Torus(0.098f, 0.034f, c[0]).At(0, 1.1f, 0.005f).Turn(8, 0, 0).Detail(0.85f);
}

// The bottom is 2 degrees wide and the top 96; halfway up, at 0.98, the cloth reaches about 24
// degrees to each side.
void VNeck(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.85f, kNape}, .span = {-1, 1}, .topSpan = Vec2(-48, 48), .lift = 0.005f}, c[0]);
}

// Two patches meet at 0.84, both 22 degrees wide there: the upper narrows towards the neck, the
// lower to a tip. The knot at 1.045 covers the top edge, and lift 0.011 keeps the tie above a
// shirt front but under lapels.
void Tie(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.84f, 1.04f}, .span = {-11, 11}, .topSpan = Vec2(-5, 5), .lift = 0.011f}, c[0]);
  t.AddPatch({.heights = {0.8f, 0.84f}, .span = {-0.5f, 0.5f}, .topSpan = Vec2(-11, 11), .lift = 0.011f},
             c[0]);
  t.OnTrunk(0, 1.045f, 0.012f).Ellipsoid({0.026f, 0.026f, 0.018f}, c[0]);
}

void BowTie(Tailor& t, const Garment& c) {
  Model& bow = t.OnTrunk(0, 1.04f, 0.017f);
  bow.Extrude({{0, 0}, {0.075f, -0.04f}, {0.075f, 0.04f}}, 0.02f, c[0]).Mirror();
  // Covers the point where the two wings meet.
  bow.Ball(0.02f, Darker(c[0]));
}

void Buttons(Tailor& t, const Garment& c) {
  for (float height : {0.76f, 0.86f, 0.96f}) Button(t, 0, height, c[0]);
}

void DoubleButtons(Tailor& t, const Garment& c) {
  for (float height : {0.76f, 0.84f, 0.92f}) {
    for (float around : {-20, 20}) Button(t, around, height, c[0]);
  }
}

void Pockets(Tailor& t, const Garment& c) {
  t.OnTrunk(35, 0.875f, 0.002f)
      .Mirror()
      .Extrude({{-0.04f, 0.03f}, {-0.04f, -0.025f}, {0, -0.04f}, {0.04f, -0.025f}, {0.04f, 0.03f}}, 0.016f,
               c[0]);
}

void Stripes(Tailor& t, const Garment& c) {
  // Bands of 0.052 start 0.11 apart, which leaves 0.058 of the top showing between them.
  for (float low : {0.72f, 0.83f, 0.94f}) t.AddPatch({.heights = {low, low + 0.052f}, .lift = 0.003f}, c[0]);
}

void ChestBand(Tailor& t, const Garment& c) { t.AddPatch({.heights = {0.84f, 0.9f}, .lift = 0.018f}, c[0]); }

/// Big flowers on a holiday shirt.
void Blooms(Tailor& t, const Garment& c) {
  // Angle and height; the last two are on the back.
  for (Vec2 place :
       {Vec2(30, 0.95f), {-38, 0.9f}, {18, 0.78f}, {-22, 0.74f}, {62, 0.76f}, {150, 0.8f}, {200, 0.93f}}) {
    t.OnTrunk(place.x, place.y).Extrude(StarOutline(0.045f, 5, 0.62f), 0.008f, c[0]);
  }
}

void StarPrint(Tailor& t, const Garment& c) { t.OnTrunk(0, 0.89f).Extrude(StarOutline(0.08f), 0.012f, c[0]); }
/// Tells an officer from behind.
void BackPrint(Tailor& t, const Garment& c) {
  // At 180 degrees the group's +z points backwards. Lift 0.015 places the star outside a jacket's
  // 0.013.
  t.OnTrunk(180, 0.9f, 0.015f).Extrude(StarOutline(0.085f), 0.04f, c[0]);
}
void HeartPrint(Tailor& t, const Garment& c) {
  t.OnTrunk(0, 0.89f).Extrude(HeartOutline(0.14f), 0.012f, c[0]);
}

/// The bottom of a top that is worn over the trousers.
void Hem(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.61f, kWaist + 0.01f}, .lift = 0.01f}, c[0]);
}

/// The front of a suit whose colour is the top's. Lapels, shirt.
void Lapels(Tailor& t, const Garment& c) {
  // VNeck paints with its first colour, so the shirt's colour is handed over in a Garment of its
  // own.
  VNeck(t, {.colors = {c[1]}});
  t.AddPatch({.heights = {0.82f, 1.09f}, .span = {0, 3}, .topSpan = Vec2(42, 72), .lift = 0.015f}, c[0])
      .Mirror();
  Button(t, 0, 0.77f, c[0]);
  if (Skirted(t)) return;
  // The tail takes the top's colour to continue it. It is open by 28 degrees at the front of its
  // lower edge and closes towards the waist.
  t.AddPatch({.heights = {0.57f, kWaist + 0.01f}, .span = {14, 346}, .topSpan = Vec2(0, 360), .lift = 0.012f},
             t.outfit.top);
}

/// Open down the front, over the top.
void Jacket(Tailor& t, const Garment& c) {
  // With a skirt the jacket stops at 0.675, just below the waist where the skirt begins; otherwise
  // it reaches 0.62.
  const float hem = Skirted(t) ? kWaist - 0.005f : 0.62f;
  t.AddPatch({.heights = {hem, 1.105f}, .span = {20, 340}, .topSpan = Vec2(30, 330), .lift = 0.013f}, c[0]);
  // This strip straddles the jacket's front edge, which runs from 20 degrees at the hem to 30 at
  // the top, and lies above it.
  t.AddPatch({.heights = {hem, 1.1f}, .span = {16, 25}, .topSpan = Vec2(26, 46), .lift = 0.019f}, c[1])
      .Mirror();
}

void Zip(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.64f, 1.09f}, .span = {-3, 3}, .lift = 0.012f}, c[0]);
}

/// Cloth, strings.
void Hoodie(Tailor& t, const Garment& c) {
  t.Trunk().Torus(0.14f, 0.058f, c[0]).At(0, 1.105f, -0.04f).Turn(18, 0, 0).Detail(0.8f);
  t.AddPatch({.heights = {0.7f, 0.81f}, .span = {-42, 42}, .topSpan = Vec2(-28, 28)}, c[0]);
  t.AddPatch({.heights = {0.9f, 1.04f}, .span = {12, 17}}, c[1]).Mirror();
  Hem(t, c);
}

void Straps(Tailor& t, const Garment& c) {
  // One strap in front and one behind, each mirrored. They lean towards each other as they rise:
  // at 1.1 the front one ends at 80 degrees and the back one begins at 100.
  for (float around : {24, 140}) {
    t.AddPatch({.heights = {kWaist, 1.1f},
                .span = {around, around + 16},
                .topSpan = Vec2(around < 90 ? 50 : 100, around < 90 ? 80 : 130),
                .lift = 0.01f},
               c[0])
        .Mirror();
  }
}

/// Cloth, buttons.
void Bib(Tailor& t, const Garment& c) {
  t.AddPatch(
      {.heights = {kWaist - 0.01f, 0.93f}, .span = {-55, 55}, .topSpan = Vec2(-44, 44), .lift = 0.008f},
      c[0]);
  Straps(t, c);
  // At height 0.9 the strap covers about 38 to 61 degrees and the bib reaches 45, so the buttons
  // sit where the two overlap.
  for (float around : {-38, 38}) Button(t, around, 0.9f, c[1]);
}

/// Cloth, reflecting band.
void SafetyVest(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.7f, 1.1f}, .span = {3, 357}, .topSpan = Vec2(28, 332), .lift = 0.012f}, c[0]);
  // The bands start at 14 degrees because the vest's slanting edge has reached 3 + 25 * 0.425,
  // about 13.6, at height 0.87.
  for (float low : {0.76f, 0.87f})
    t.AddPatch({.heights = {low, low + 0.04f}, .span = {14, 346}, .lift = 0.018f}, c[1]);
}

void ShortSkirt(Tailor& t, const Garment& c) { t.AddSkirt({.hem = 0.39f, .flare = 0.06f}, c[0]); }
// This hem hangs below the knee joint at 0.32, yet the cloth follows the thighs and not the shins.
void LongSkirt(Tailor& t, const Garment& c) { t.AddSkirt({.hem = 0.27f, .flare = 0.085f}, c[0]); }
void CoatTails(Tailor& t, const Garment& c) { t.AddSkirt({.hem = 0.36f, .flare = 0.06f, .gap = 12}, c[0]); }

/// Wool, and the tip of its end.
void Scarf(Tailor& t, const Garment& c) {
  t.Trunk().Torus(0.115f, 0.052f, c[0]).At(0, 1.09f, 0.012f).Turn(10, 0, 0).Detail(0.8f);
  t.AddPatch({.heights = {0.84f, 1.07f}, .span = {18, 48}, .lift = 0.03f}, c[0]);
  // Shares the edge at 0.84 with the patch above, so the two colours meet without a gap.
  t.AddPatch({.heights = {0.8f, 0.84f}, .span = {18, 48}, .lift = 0.03f}, c[1]);
}

void Neckerchief(Tailor& t, const Garment& c) {
  RollNeck(t, c);
  t.AddPatch({.heights = {0.94f, 1.09f}, .span = {-1, 1}, .topSpan = Vec2(-52, 52), .lift = 0.02f}, c[0]);
}

/// Outside, lining.
void Cape(Tailor& t, const Garment& c) {
  // Both sheets have the same shape. Running the second one across in the opposite direction turns
  // its face to the body.
  for (int lining : {0, 1}) {
    const auto pointAt = [depth = t.physique.depth, lining](float u, float v) {
      // `across` goes from -1 to 1 between the sides, and `fall` from 0 at the neck to 1 at the
      // hem. The folds scale with `fall`, so the cloth is smooth at the neck and wavy below, while
      // its half width grows from 0.19 to 0.41.
      const float across = (lining ? 1 - u : u) * 2 - 1, fall = 1 - v;
      const float back =
          depth * 0.9f + 0.15f * std::pow(fall, 0.35f) + 0.022f * fall * std::cos(across * 3 * kPi);
      return Vec3(across * (0.19f + 0.22f * fall), Lerp(1.11f, 0.27f, fall), across * across * 0.08f - back);
    };
    t.Trunk().Sheet(10, 4, pointAt, c[lining]);
  }
}

void Cuffs(Tailor& t, const Garment& c) {
  // Measured from the elbow, which puts the cuff 0.022 above the wrist.
  t.Pair(Bone::RightForeArm)
      .Cylinder(t.Wrist() + 0.014f, 0.045f, c[0])
      .Round(0)
      .Sides(12)
      .At(0, 0.022f - skeleton::kForeArm, 0);
}

void Boots(Tailor& t, const Garment& c) {
  const float radius = t.Knee() + 0.006f;
  // Heights are relative to the knee: the shaft runs from 0.07 to 0.24 above the ground. The last
  // point turns inwards to cover the top.
  t.Pair(Bone::RightLeg)
      .Lathe({{radius - 0.008f, -0.25f}, {radius + 0.004f, -0.08f}, {0.03f, -0.08f}}, c[0])
      .Sides(12);
}

}  // namespace

// Skirted asks for two of these keys by their spelling, so renaming a skirt means changing it
// there too.
GarmentPatterns ClothesPatterns() {
  return {{"collar", Collar},
          {"rollNeck", RollNeck},
          {"vNeck", VNeck},
          {"tie", Tie},
          {"bowTie", BowTie},
          {"buttons", Buttons},
          {"doubleButtons", DoubleButtons},
          {"pockets", Pockets},
          {"stripes", Stripes},
          {"chestBand", ChestBand},
          {"blooms", Blooms},
          {"starPrint", StarPrint},
          {"backPrint", BackPrint},
          {"heartPrint", HeartPrint},
          {"hem", Hem},
          {"lapels", Lapels},
          {"jacket", Jacket},
          {"zip", Zip},
          {"hoodie", Hoodie},
          {"straps", Straps},
          {"bib", Bib},
          {"safetyVest", SafetyVest},
          {"shortSkirt", ShortSkirt},
          {"longSkirt", LongSkirt},
          {"coatTails", CoatTails},
          {"scarf", Scarf},
          {"neckerchief", Neckerchief},
          {"cape", Cape},
          {"cuffs", Cuffs},
          {"boots", Boots}};
}

}  // namespace kestrow
