/*
 * Lays flat roads and pavements whose markings are worked out from length and lanes. Both are
 * centred on their pose and share one crossing length, so that a lowered kerb meets the zebra of a
 * road beside it.
 */
#include "art/sets/road.h"

#include <fmt/core.h>

#include "art/sets/ground.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kPaint = 0.012f;  // How far markings lie above the road.
constexpr float kCrossingLength = 3;
constexpr float kDashPitch = 3;
constexpr Color kTarmac = Rgb(0x7c85aa);

void Manhole(Model& m) {
  // Turned to lie on the ground, which makes local -z point up; the bars' -kPaint therefore lifts
  // them above the disc.
  Model& flat = m.Group().Turn(90, 0, 0);
  Disc(flat, 0.42f, Darker(kTarmac, 0.18f));
  Panel(flat, {0.5f, 0.06f}, Lighter(kTarmac, 0.15f)).At(0, -0.15f, -kPaint).Repeat(3, kUp * 0.15f);
}

void LaneLine(Model& m, const RoadOptions& o, Color color) {
  const int dashes = std::max(1, RoundToInt(o.length / kDashPitch));
  for (int i = 0; i < dashes; ++i) {
    // Centres each dash in an equal share of the length, so roads laid end to end keep the rhythm.
    // A length of 24 gives 8 dashes from -10.5 to 10.5, and a crossing drops those at -1.5 and
    // 1.5.
    const float z = ((i + 0.5f) / dashes - 0.5f) * o.length;
    if (!o.crossing || std::abs(z) > kCrossingLength) Patch(m, {0.16f, 1.5f}, color).At(0, kPaint, z);
  }
}

void Road(Model& m, const RoadOptions& o) {
  const float width = o.lanes * kLaneWidth;
  Patch(m, {width, o.length}, kTarmac);
  // At half the height of other paint, because the zebra and the stop lines overlap these edge
  // lines.
  Patch(m, {0.1f, o.length}, Lighter(kTarmac, 0.55f)).At(width / 2 - 0.3f, kPaint / 2, 0).Mirror();
  m.Add(Manhole).At(width / 2 - 1.5f, kPaint, o.length * 0.3f).Around(2);
  // Only an even number of lanes has a yellow middle line.
  for (int lane = 1; lane < o.lanes; ++lane) {
    m.Add(LaneLine, o, 2 * lane == o.lanes ? kYellow : kPaper).At(lane * kLaneWidth - width / 2, 0, 0);
  }
  if (!o.crossing) return;
  Patch(m, {0.55f, kCrossingLength}, kPaper)
      .At(0.5f - width / 2, kPaint, 0)
      .Repeat(RoundToInt(width), kRight);
  Patch(m, {width / 2 - 0.3f, 0.25f}, kPaper).At(width / 4, kPaint, -2.4f).Around(2);
}

void Pavement(Model& m, const PavementOptions& o) {
  Tiles(m, {.size = {o.width, o.length}, .tile = 1.1f, .light = Rgb(0xf3e7d6), .dark = Rgb(0xead9c4)});
  // With a crossing, 24 leaves two kerbs of 10.5, from 1.5 to 12 either side of the middle.
  const float gap = o.crossing ? kCrossingLength : 0, run = (o.length - gap) / 2;
  Block(m, {0.26f, 0.07f, run}, kPaper).At(0.13f - o.width / 2, 0.035f, (gap + run) / 2).MirrorZ();
}

}  // namespace

Node& AddRoad(Node& parent, const Pose& pose, const RoadOptions& o) {
  const auto variant = fmt::format("{} {} {}", o.length, o.lanes, o.crossing);
  return AddPiece(parent, {"Road", variant, false}, pose, [&](Model& m) { Road(m, o); });
}

Node& AddPavement(Node& parent, const Pose& pose, const PavementOptions& o) {
  const auto variant = fmt::format("{} {} {}", o.length, o.width, o.crossing);
  return AddPiece(parent, {"Pavement", variant, false}, pose, [&](Model& m) { Pavement(m, o); });
}

}  // namespace kestrow::sets
