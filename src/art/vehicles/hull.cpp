/*
 * Shapes a hull as a skin stretched over cuts along z. Sections chooses where to cut, SectionAt
 * sizes the round-cornered rectangle there, and Loft joins the cuts into a sheet. Paint takes the
 * same path with a small lift, so a coat bends where the hull does and lies just outside it.
 */
#include "art/vehicles/hull.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr float kCoat = 0.008f;
constexpr float kTaperLength = 0.55f;

/// A cut across the hull: a rectangle with round corners.
struct Section {
  float z, side, bottom, top, round;
  int steps;

  int Points() const { return 4 * (steps + 1); }

  /// Clockwise seen from behind, from the left end of the underside.
  Vec3 Point(int index) const {
    // Each corner takes steps + 1 points, so with 3 steps index 5 is corner 1, step 1, at -210
    // degrees. Index Points() wraps to 0, which closes the ring. There must be at least one step,
    // as it divides.
    const int corner = index % Points() / (steps + 1), step = index % (steps + 1);
    const float angle = -kPi / 2 * (1 + corner + static_cast<float>(step) / steps);
    const Vec2 center{corner < 2 ? round - side : side - round, corner % 3 ? top - round : bottom + round};
    return {center + Vec2(std::cos(angle), std::sin(angle)) * round, z};
  }

  // Every point falls on one spot at mid-height, yet the count stays the same, so the columns
  // still match the next section's.
  Section Lid() const { return {z, 0, (bottom + top) / 2, (bottom + top) / 2, 0, steps}; }
};

Outline SmoothDeck(const Hull& hull) {
  return hull.cornerSteps > 1 ? RoundCorners(hull.deck, 0.3f, 2, false) : hull.deck;
}

Section SectionAt(const Hull& hull, float z, float lift) {
  const float toEnd = std::min(z - hull.Tail(), hull.Nose() - z);
  const float intoRound = std::max(hull.round - toEnd, 0.0f);
  // Follows a quarter circle: the inset is the whole radius at the very end and 0 one radius in. A
  // lift makes it negative there, which pushes the sides, top and underside outwards.
  const float inset =
      hull.round - std::sqrt(std::max(hull.round * hull.round - intoRound * intoRound, 0.0f)) - lift;
  // Grows from 0 at 0.55 from an end to 1 at the end. Squared, it starts gently: halfway, a taper
  // of 0.1 draws each side in by 0.025.
  const float intoTaper = InverseLerp(kTaperLength, 0, toEnd);
  const float bottom = hull.sill + inset * 0.5f, top = hull.TopAt(z) - inset * 0.7f;
  return {z,   hull.Side() - inset - hull.taper * intoTaper * intoTaper,   bottom,
          top, std::min(hull.round - inset * 0.6f, (top - bottom) / 2.1f), hull.cornerSteps};
}

/// One at each end of the stretch, and one wherever the hull bends within it.
std::vector<Section> Sections(const Hull& hull, Vec2 stretch, float lift) {
  std::vector<float> cuts{stretch.x, stretch.y};
  for (Vec2 point : SmoothDeck(hull)) cuts.push_back(point.x);
  const auto cutAt = [&](float toEnd) {
    cuts.insert(cuts.end(), {hull.Tail() + toEnd, hull.Nose() - toEnd});
  };
  for (Vec2 point : surfaces::Arc({}, hull.round, 0, 90, hull.cornerSteps)) cutAt(hull.round - point.x);
  if (hull.cornerSteps > 1) cutAt(kTaperLength);
  // The stretch has to run from a lesser z to a greater one, or no cut is left and Wrap has no
  // front section to count by.
  std::erase_if(cuts, [&](float z) { return z < stretch.x || z > stretch.y; });
  std::ranges::sort(cuts);
  std::vector<Section> sections;
  for (float z : cuts) {
    // Cuts that nearly coincide would make slivers, so the first of them stands for the rest.
    if (sections.empty() || z - sections.back().z > 0.005f) sections.push_back(SectionAt(hull, z, lift));
  }
  return sections;
}

/// A surface through a grid of points, `pointOf(section, column)`.
template <class PointOf>
Model& Loft(Model& m, std::vector<Section> sections, int columns, PointOf pointOf, Color color) {
  const int rows = static_cast<int>(sections.size()) - 1;
  const auto pointAt = [=](float u, float v) {
    // At u = 1 the last column is kept and the fraction becomes 1, instead of stepping past the
    // grid. Rows do likewise, which takes at least two sections.
    const int column = std::min(FloorToInt(u * columns), columns - 1);
    const int row = std::min(FloorToInt(v * rows), rows - 1);
    const auto along = [&](const Section& section) {
      return Lerp(pointOf(section, column), pointOf(section, column + 1), u * columns - column);
    };
    return Lerp(along(sections[row]), along(sections[row + 1]), v * rows - row);
  };
  return m.Sheet(columns, rows, pointAt, color);
}

void Wrap(Model& m, std::vector<Section> sections, Color color) {
  // Counted before the sections are moved away.
  const int columns = sections.front().Points();
  Loft(m, std::move(sections), columns, std::mem_fn(&Section::Point), color);
}

}  // namespace

float Hull::TopAt(float z) const {
  const Outline line = SmoothDeck(*this);
  // Leaving out both end points means there is always a point behind, and a z beyond the last
  // inner point uses the last segment. The deck needs two points or more.
  const auto ahead = std::find_if(line.begin() + 1, line.end() - 1, [z](Vec2 p) { return p.x >= z; });
  const Vec2 behind = *(ahead - 1);
  return Lerp(behind.y, ahead->y, InverseLerp(behind.x, ahead->x, z));
}

void ModelHull(Model& m, const Hull& hull, Color color) {
  std::vector<Section> sections = Sections(hull, {hull.Tail(), hull.Nose()}, 0);
  // The lids share the z of the end sections, so they are added after Sections has dropped its
  // near duplicates.
  sections.insert(sections.begin(), sections.front().Lid());
  sections.push_back(sections.back().Lid());
  Wrap(m, std::move(sections), color);
}

void PaintBand(Model& m, const Hull& hull, Vec2 lengthwise, Color color) {
  Wrap(m, Sections(hull, lengthwise, kCoat), color);
}

Model& PaintStripe(Model& m, const Hull& hull, Vec2 across, Vec2 lengthwise, Color color) {
  const auto pointOf = [=](const Section& section, int column) {
    return Vec3(across[column], section.top, section.z);
  };
  // The top rises by 0.7 of the lift: 0.014 here against 0.0056 for a band, so a stripe shows
  // where it crosses one.
  return Loft(m, Sections(hull, lengthwise, 2.5f * kCoat), 1, pointOf, color);
}

}  // namespace kestrow
