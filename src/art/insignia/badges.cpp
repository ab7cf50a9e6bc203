/*
 * Builds the meshes of rank badges from simple layers stacked in depth. BadgeOf picks a table row
 * by rank; the row holds a function that fills a Model and, for some ranks, stars kept out of that
 * mesh. Those functions set ribbons, wings, leaves or rays around or behind a plate and put
 * emblems in front of it at kFace, so an element's z, not its place in the calls, decides what
 * covers it. Stars, gems and rays all come from Faceted.
 */
#include "art/insignia/badges.h"

#include <array>

namespace kestrow {
namespace {

using namespace palette;

constexpr Color kBronze = Rgb(0xe0914f);
constexpr Color kPlatinum = Rgb(0xe6eeff);
constexpr float kFace = 0.09f;  ///< How far forward the enamel lies.

/// Rises from `outline` to a point, in flat facets that catch the light in turn.
Model& Faceted(Model& m, const Outline& outline, float rise, Color color) {
  Model& facets = m.Group();
  for (size_t i = 0; i < outline.size(); ++i) {
    // The modulo joins the last point to the first, so an outline need not repeat its first point.
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Puts the edge in clockwise order about the origin, so that all facets face the same way
    // whichever way the outline runs. For (1, 0) to (0, 1) the test is 1 > 0, and the ends swap.
    // It relies on the outline going around the origin.
    if (a.x * b.y > a.y * b.x) std::swap(a, b);
    // v is 0 on the edge and 1 at the apex, where the sheet's far side shrinks to a point, leaving
    // a triangle.
    const auto pointAt = [=](float u, float v) { return Lerp(Vec3(Lerp(a, b, u), 0), kForward * rise, v); };
    facets.Sheet(1, 1, pointAt, i % 2 ? color : Lighter(color, 0.3f));
  }
  return facets;
}

Model& Star(Model& m, Vec2 at, float radius, Color color) {
  return Faceted(m, StarOutline(radius), radius * 0.4f, color).At(Vec3(at, kFace));
}

void Gem(Model& m, Vec3 at, float radius, Color color) {
  Faceted(m, StarOutline(radius, 3, 1), radius * 0.7f, color).At(at);
}

/// Enamel in a metal rim, both of one outline.
void Plate(Model& m, const Outline& outline, Color rim, Color enamel) {
  m.Extrude(outline, 0.14f, Darker(rim, 0.5f)).Scale(1.04f, 1.04f, 1).At(0, 0, -0.06f);
  m.Extrude(outline, 0.16f, rim).Round(0.04f);
  m.Extrude(outline, 0.02f, enamel).Scale(0.8f, 0.82f, 1).At(0, 0, kFace - 0.012f).Paint([=](Vec3 p) {
    return Lerp(Darker(enamel, 0.3f), Lighter(enamel, 0.12f), p.y + 0.5f);
  });
}

void Shield(Model& m, Color rim, Color enamel) {
  Plate(m, RoundCorners(ShieldOutline(0.88f, 1), 0.06f, 2), rim, enamel);
}

void Medallion(Model& m, Color rim, Color enamel) {
  // Steps of 12 degrees, 348 / 29. The outline closes itself, so an arc up to 360 would repeat the
  // first point.
  Plate(m, surfaces::Arc({}, 0.42f, 0, 348, 29), rim, enamel);
}

void Chevrons(Model& m, int count, float middle, Color color) {
  constexpr float kGap = 0.16f;
  const Outline chevron{{0, 0.11f}, {-0.22f, -0.01f}, {-0.22f, -0.12f},
                        {0, 0},     {0.22f, -0.12f},  {0.22f, -0.01f}};
  // Starts at the lowest chevron and repeats upwards, which keeps the stack centred on `middle`:
  // three around 0.06 lie at -0.1, 0.06 and 0.22.
  m.Extrude(chevron, 0.08f, color)
      .Round(0.02f)
      .At(0, middle - kGap * (count - 1) / 2, kFace)
      .Repeat(count, {0, kGap, 0});
}

void Ribbons(Model& m, Color color) {
  Model& tail =
      m.Extrude({{-0.13f, 0}, {-0.13f, -0.68f}, {0, -0.58f}, {0.13f, -0.68f}, {0.13f, 0}}, 0.05f, color);
  // The stripe is a child of the tail, so it is turned and mirrored with it; the calls after Box
  // place the stripe alone.
  tail.At(0.06f, 0, -0.1f)
      .Turn(0, 0, 20)
      .Mirror()
      .Box({0.06f, 0.57f, 0.06f}, kSnow)
      .Round(0)
      .At(0, -0.29f, 0);
}

void Laurels(Model& m, Color color) {
  const Outline leaf{{0, 0},     {0.065f, 0.09f},  {0.055f, 0.17f},
                     {0, 0.27f}, {-0.055f, 0.17f}, {-0.065f, 0.09f}};
  for (int i = 0; i < 6; ++i) {
    // The group turns about the badge's centre, so the leaves follow a circle of 0.43, just
    // outside the medallion's 0.42. Angles run from -82 to 23 degrees, and the mirror fills the
    // other side.
    Model& sprig = m.Group().Turn(0, 0, -82 + 21.0f * i).Mirror();
    sprig.Extrude(leaf, 0.05f, i % 2 ? color : Darker(color, 0.12f))
        .At(0.43f, 0, -0.012f * i)
        .Turn(0, 0, -32);
  }
}

void Wings(Model& m, int feathers, Color color) {
  const Outline feather{{0, -0.07f}, {0.8f, -0.09f}, {0.94f, -0.03f}, {1, 0.1f}, {0, 0.07f}};
  for (int i = 0; i < feathers; ++i) {
    m.Extrude(feather, 0.06f, i % 2 ? Darker(color, 0.12f) : color)
        .Scale(0.68f - 0.07f * i, 1, 1)
        .Turn(0, 0, 36 - 17.0f * i)
        .At(0.12f, 0.02f - 0.03f * i, -0.05f - 0.012f * i)
        .Mirror();
  }
}

void Rays(Model& m, int points, float radius, Color color) {
  Faceted(m, StarOutline(radius, points, 0.7f), 0.12f, color).At(0, 0, -0.14f);
}

void Crown(Model& m, Color jewel) {
  Model& crown = m.Group().At(0, 0.38f, 0.06f);
  crown
      .Extrude({{-0.2f, 0},
                {0.2f, 0},
                {0.29f, 0.27f},
                {0.12f, 0.17f},
                {0, 0.34f},
                {-0.12f, 0.17f},
                {-0.29f, 0.27f}},
               0.14f, kGold)
      .Round(0.025f);
  for (Vec2 tip : {Vec2(-0.29f, 0.28f), Vec2(0, 0.35f), Vec2(0.29f, 0.28f)})
    Gem(crown, {tip, 0.05f}, 0.055f, kSnow);
  Gem(crown, {0, 0.11f, 0.075f}, 0.075f, jewel);
}

// The count is a template argument because Badge holds a plain function pointer, which takes
// nothing but the model.
template <int Count>
void BronzeChevrons(Model& m) {
  Shield(m, kBronze, kNavy);
  Chevrons(m, Count, 0.06f, Lighter(kBronze, 0.25f));
}

template <int Count>
void SilverChevrons(Model& m) {
  Shield(m, kPlatinum, kDeepBlue);
  // More chevrons push the star down and shrink it: with one it has radius 0.2 at y -0.09, with
  // three 0.12 at -0.23. A count of six would leave it no size.
  Chevrons(m, Count, 0.27f - 0.065f * Count, kSnow);
  Star(m, {0, -0.02f - 0.07f * Count}, 0.24f - 0.04f * Count, kGold);
}

void GoldShield(Model& m) {
  Wings(m, 3, kSky);
  Shield(m, kGold, kBlue);
  Star(m, {0, 0.03f}, 0.32f, kGold);
}

void RibbonedStar(Model& m) {
  Ribbons(m, kBlue);
  Rays(m, 8, 0.64f, kSky);
  Medallion(m, kGold, kDeepBlue);
  Star(m, {}, 0.3f, kGold);
}

void LaurelledPair(Model& m) {
  Ribbons(m, kRed);
  Laurels(m, kGreen);
  Medallion(m, kGold, kForest);
  for (float x : {-0.155f, 0.155f}) Star(m, {x, 0}, 0.175f, kGold);
}

void SunburstTrio(Model& m) {
  Ribbons(m, kRed);
  Rays(m, 12, 0.66f, kOrange);
  Medallion(m, kGold, kDeepRed);
  for (Vec2 at : {Vec2(0, 0.155f), Vec2(-0.145f, -0.09f), Vec2(0.145f, -0.09f)}) Star(m, at, 0.155f, kGold);
}

void WingedMedallion(Model& m) {
  Ribbons(m, kPurple);
  Wings(m, 4, kGold);
  Medallion(m, kGold, kDeepPurple);
  Gem(m, {0, 0.43f, kFace}, 0.12f, kCyan);
}

void CrownedMedallion(Model& m) {
  Ribbons(m, kRed);
  m.Add(Wings, 5, kSnow).Scale(1.15f, 1.15f, 1).At(0, 0.03f, -0.09f);
  Wings(m, 4, kGold);
  Medallion(m, kGold, kWine);
  Crown(m, kRed);
}

void Diamond(Model& m) {
  Ribbons(m, kPurple);
  // Add groups the whole pair, so it can be enlarged and set back as one. Its front feathers lie
  // at z -0.14, behind the last gold ones at -0.098.
  m.Add(Wings, 5, kCyan).Scale(1.2f, 1.2f, 1).At(0, 0.04f, -0.09f);
  Wings(m, 5, kGold);
  Medallion(m, kGold, kDeepPurple);
  Crown(m, kMagenta);
  // The point (0, 0.2) lies on the straight top edge. It leaves the shape alone but makes six
  // edges, an even number, so light and dark facets alternate all round.
  Faceted(m, {{0, -0.3f}, {0.28f, 0.05f}, {0.16f, 0.2f}, {0, 0.2f}, {-0.16f, 0.2f}, {-0.28f, 0.05f}}, 0.16f,
          kCyan)
      .At(0, 0.02f, kFace);
}

std::vector<LooseStar> RingOfStars(int count, float radius) {
  std::vector<LooseStar> stars;
  // The first star is at the top, and the arc ends one step short of a full turn: four stars stand
  // at 90, 180, 270 and 360 degrees. Subtracting the radius keeps the outer tips 0.32 from the
  // centre, whatever the stars' size.
  for (Vec2 at : surfaces::Arc({}, 0.32f - radius, 90, 450 - 360.0f / count, count - 1))
    stars.push_back({{at, kFace}, radius});
  return stars;
}

}  // namespace

const Badge& BadgeOf(int rank) {
  // The index is the rank, so the order matters, and the length must match kInsigniaCount. Built
  // on the first call and kept, so returned references stay valid.
  static const std::array<Badge, 13> kBadges{{
      {BronzeChevrons<1>},
      {BronzeChevrons<2>},
      {BronzeChevrons<3>},
      {SilverChevrons<1>},
      {SilverChevrons<2>},
      {SilverChevrons<3>},
      {GoldShield},
      {RibbonedStar},
      {LaurelledPair},
      {SunburstTrio},
      {WingedMedallion, RingOfStars(4, 0.135f)},
      {CrownedMedallion, RingOfStars(5, 0.125f)},
      {Diamond},
  }};
  // A negative rank becomes a huge index, so at() throws std::out_of_range for it as it does for
  // 13.
  return kBadges.at(rank);
}

// The same proportions as Star, which rises 0.4 of its radius, so a loose star scaled by its
// radius matches the fixed ones.
void ModelLooseStar(Model& m) { Faceted(m, StarOutline(1), 0.4f, kGold); }

}  // namespace kestrow
