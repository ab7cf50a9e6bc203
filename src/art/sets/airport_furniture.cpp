/*
 * Furnishes an airport with desks, seats, queue barriers and trolleys. A builder shapes the Model,
 * and the matching Add function names the piece, spells its options into a variant and passes the
 * builder on in a lambda. Whatever changes a shape therefore belongs in its variant too. A barrier
 * follows arbitrary corners, so it is added as a unique model without one.
 */
#include "art/sets/airport_furniture.h"

#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/sets/luggage.h"
#include "art/sets/signs.h"

namespace kestrow::sets {
namespace {

using namespace palette;

void CheckInDesk(Model& m, const CheckInDeskOptions& o) {
  Block(m, {o.width - 0.3f, 0.1f, 0.6f}, kSlate).At(0, 0.05f, 0);
  m.Box({o.width - 0.12f, 0.76f, 0.76f}, kPaper).At(0, 0.46f, 0).Brighten(0.3f);
  m.Box({o.width - 0.5f, 0.48f, 0.08f}, o.color).At(0, 0.45f, -0.37f).Round(0.04f);
  m.Add(PictogramModel, Pictogram::Plane, kSnow).At(0, 0.45f, -0.42f).Scale(0.38f);
  // Half the thickness below `kCounterHeight`, so the top surface is exactly at that height, where
  // the monitor and the bell stand.
  m.Box({o.width, 0.1f, 0.9f}, o.color).At(0, kCounterHeight - 0.05f, 0).Round(0.05f);
  // The screen shows towards -z, so 205 degrees turn it to the clerk on the +z side, 25 degrees
  // off straight.
  m.Add(Monitor).At(o.width / 2 - 0.45f, kCounterHeight, 0.05f).Turn(0, 205, 0);
  m.Dome({0.08f, 0.08f, 0.08f}, kGold)
      .At(0.4f - o.width / 2, kCounterHeight, -0.2f)
      .Ball(0.02f, kGold)
      .At(0, 0.09f, 0);
}

void SeatRow(Model& m, const SeatRowOptions& o) {
  constexpr float kPitch = 0.66f;
  // From the middle to the outermost seat: five seats give 4 * 0.66 / 2 = 1.32.
  const float reach = (o.seats - 1) * kPitch / 2;
  Model& seat = m.Group().At(-reach, 0, 0).Repeat(o.seats, kRight * kPitch);
  seat.Box({0.58f, 0.12f, 0.48f}, o.color).At(0, kSeatHeight - 0.06f, 0).Round(0.06f).Sides(4);
  seat.Box({0.58f, 0.54f, 0.14f}, o.color)
      .At(0, kSeatHeight + 0.29f, 0.25f)
      .Turn(10, 0, 0)
      .Round(0.07f)
      .Sides(8)
      .Brighten(0.3f);
  Block(m, {2 * reach + 0.5f, 0.07f, 0.12f}, kSteel).At(0, 0.16f, 0.08f);
  Model& leg = m.Group().At(reach, 0, 0.08f).Mirror();
  Block(leg, {0.07f, 0.16f, 0.08f}, kSteel).At(0, 0.08f, 0);
  m.Box({0.09f, 0.06f, 0.52f}, kSteel).At(reach, 0.03f, 0.04f).Mirror();
}

void QueuePost(Model& m) {
  m.Lathe({{0.19f, 0}, {0.19f, 0.03f}, {0.12f, 0.06f}, {0.035f, 0.08f}}, kSilver).Sides(12);
  m.Lathe({{0.035f, 0.06f}, {0.035f, 0.86f}}, kSilver).Sides(8);
  m.Ball(0.07f, kGold).At(0, 0.9f, 0).Sides(8);
}

void QueueBarrier(Model& m, const std::vector<Vec3>& corners, const QueueBarrierOptions& o) {
  // An empty list throws here; a single corner leaves one lone post.
  m.Add(QueuePost).At(corners.at(0));
  for (size_t i = 1; i < corners.size(); ++i) {
    // Rounding up keeps the gaps within `spacing`: 4 units at 1.5 give three spans of 1.33. The
    // minimum of one avoids dividing by zero when two corners coincide.
    const int spans = std::max(1, CeilToInt(Distance(corners[i - 1], corners[i]) / o.spacing));
    const Vec3 step = (corners[i] - corners[i - 1]) / static_cast<float>(spans);
    Model& span = m.Group().At(corners[i - 1]).Repeat(spans, step);
    // A span brings just the post at its far end, since the near one belongs to the span before or
    // to the first corner. No corner between two spans gets two posts.
    span.Add(QueuePost).At(step);
    span.Tube({kUp * 0.8f, step / 2.0f + kUp * 0.62f, step + kUp * 0.8f}, 0.028f, o.color)
        .Sides(6)
        .Brighten(0.3f);
  }
}

void Trolley(Model& m, const TrolleyOptions& o) {
  m.Box({0.62f, 0.06f, 0.95f}, kSilver).At(0, 0.2f, 0);
  // The two mirrors make four wheels out of one.
  m.Cylinder(0.09f, 0.06f, kRubber).Round(0).At(0.27f, 0.09f, 0.35f).Aim(kRight).Mirror().MirrorZ();
  m.Rod({0.28f, 0.2f, 0.44f}, {0.28f, 1, 0.58f}, 0.025f, kSilver).Mirror();
  m.Capsule({-0.3f, 1, 0.58f}, {0.3f, 1, 0.58f}, 0.04f, kRed);
  m.Box({0.54f, 0.24f, 0.03f}, kGold).At(0, 0.76f, 0.54f).Turn(10, 0, 0);
  if (!o.loaded) return;
  m.Add(LuggageModel, LuggageKind::Trunk, kTeal).At(0, 0.23f, -0.03f).Turn(0, 90, 0).Scale(0.9f).Detail(0.7f);
  m.Add(LuggageModel, LuggageKind::Duffel, kPink).At(0, 0.68f, 0).Turn(0, 75, 0).Scale(0.8f).Detail(0.8f);
}

}  // namespace

void Monitor(Model& m) {
  m.Box({0.24f, 0.03f, 0.18f}, kDeepSlate).At(0, 0.015f, 0.02f);
  Block(m, {0.06f, 0.2f, 0.04f}, kDeepSlate).At(0, 0.1f, 0.04f);
  Model& screen = m.Box({0.54f, 0.38f, 0.06f}, kDeepSlate).At(0, 0.31f, 0).Turn(8, 0, 0).Round(0.03f);
  // The picture is a child of the screen and tilts with it. It floats 0.003 before the front face
  // at -0.03, and the lines of text lie a little further out, so no two surfaces coincide.
  Panel(screen, {0.46f, 0.3f}, kSky).At(0, 0, -0.033f).Slot(kShining);
  Panel(screen, {0.32f, 0.03f}, kSnow).At(0, -0.07f, -0.038f).Slot(kShining).Repeat(3, kUp * 0.07f);
}

Node& AddCheckInDesk(Node& parent, const Pose& pose, const CheckInDeskOptions& o) {
  const auto variant = fmt::format("{} {}", o.width, Hex(o.color));
  return AddPiece(parent, {"CheckInDesk", variant}, pose, [&](Model& m) { CheckInDesk(m, o); });
}

Node& AddSeatRow(Node& parent, const Pose& pose, const SeatRowOptions& o) {
  const auto variant = fmt::format("{} {}", o.seats, Hex(o.color));
  return AddPiece(parent, {"SeatRow", variant}, pose, [&](Model& m) { SeatRow(m, o); });
}

Node& AddQueueBarrier(Node& parent, const std::vector<Vec3>& corners, const QueueBarrierOptions& o) {
  // There is no pose, as the corners themselves place the barrier in the parent's space.
  return AddUniqueModel(parent, "QueueBarrier", [&](Model& m) { QueueBarrier(m, corners, o); });
}

Node& AddTrolley(Node& parent, const Pose& pose, const TrolleyOptions& o) {
  return AddPiece(parent, {"Trolley", o.loaded ? "loaded" : "empty"}, pose, [&](Model& m) { Trolley(m, o); });
}

}  // namespace kestrow::sets
