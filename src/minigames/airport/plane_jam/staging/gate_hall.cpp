/*
 * Furnishes the hall round the lounge: a moving baggage belt near the foot of the view, a check-in
 * desk, plants and rows of seats. The belt is placed first, from the end of the view, and the rows
 * then fill whatever depth is left between it and the lounge.
 */
#include "minigames/airport/plane_jam/staging/gate_hall.h"

#include "art/sets/sets.h"
#include "engine/frame/time.h"
#include "engine/render/static_merge.h"

namespace kestrow::PlaneJam {
namespace {

using namespace palette;
using sets::LuggageKind;

constexpr float kBeltLength = 18, kBeltSpeed = 0.6f, kBeltHeight = 0.3f;
constexpr Color kUpholstery = Rgb(0xffa559);

/// The furniture is made for people of full size.
Pose At(float x, float z, float yaw = 0) { return {{x, 0, z}, {0, yaw, 0}, Vec3(0.75f)}; }

/// Carries its children along x, evenly spaced, and round again out of sight.
class BeltLoad final : public Component {
  void OnUpdate() override {
    // Wrapped at the belt's length, so the sum stays small however long the level is open.
    travelled_ = Repeat(travelled_ + kBeltSpeed * Time::Delta(), kBeltLength);
    const int count = GetNode().ChildCount();
    for (int i = 0; i < count; ++i) {
      // Eight bags on a belt of 18 ride 2.25 apart. With 17 travelled, the first is at 17, which
      // is x 8, and the second at 19.25, which wraps to 1.25, or x -7.75.
      const float along = Repeat(travelled_ + kBeltLength * i / count, kBeltLength);
      GetNode().Child(i).SetLocalPosition(kRight * (along - kBeltLength / 2));
    }
  }

  float travelled_ = 0;
};

void AddBaggageBelt(Node& set, float z) {
  constexpr sets::LuggageOptions kBags[] = {
      {LuggageKind::Suitcase, kCoral}, {LuggageKind::Duffel, kTeal},   {LuggageKind::HatBox, kLilac},
      {LuggageKind::Parcel, kKhaki},   {LuggageKind::Suitcase, kSky},  {LuggageKind::GuitarCase, kOrange},
      {LuggageKind::Duffel, kPink},    {LuggageKind::Briefcase, kLime}};
  sets::AddConveyorBelt(
      set, {kForward * z, {0, 90, 0}},
      {.length = kBeltLength, .width = 1, .height = kBeltHeight, .speed = kBeltSpeed, .tread = kSlate});
  Node& load = set.AddChild("Baggage", {{0, kBeltHeight, z}});
  // Keeps the bags out of the static merge that BuildGate runs over the whole set, since they have
  // to go on moving.
  load.Add<Unmerged>();
  load.Add<BeltLoad>();
  // The yaw changes sign with each bag, -14, 14, -14, so that they don't lie in line.
  for (float yaw = 14; const sets::LuggageOptions& bag : kBags)
    sets::AddRoughLuggage(load, {.euler = {0, yaw = -yaw, 0}, .scale = Vec3(1.05f)}, bag);
}

}  // namespace

void FurnishHall(Node& set, float loungeEnd, float viewEnd) {
  const float belt = viewEnd + 0.75f;  // Below the boosters, whatever the screen's shape.
  AddBaggageBelt(set, belt);
  sets::AddCheckInDesk(set, At(-2.8f, 1.25f), {.width = 1.8f});
  for (const float side : {-1.0f, 1.0f}) {
    sets::AddSeatRow(set, At(5.75f * side, -3.6f), {.seats = 3, .color = kUpholstery});
    sets::AddPottedPlant(set, At(4.1f * side, -1));
    // With the lounge ending at -6 and the view at -12, the belt is at -11.25, so rows stand at -7
    // and -8.7; the next, at -10.4, would come too close. A short hall may get none.
    for (float z = loungeEnd - 1; z > belt + 1.5f; z -= 1.7f)
      sets::AddSeatRow(set, At(2.3f * side, z), {.seats = 4, .color = kUpholstery});
  }
}

}  // namespace kestrow::PlaneJam
