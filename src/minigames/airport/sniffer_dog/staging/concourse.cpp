/*
 * Builds the hall from the entrance to the gate, one zone after another along +z. Pieces that
 * block the scooter get an Obstacle as they are placed, while carpets and other inlays stay free
 * to drive over. The hall is merged once all zones stand, except for the carousel's belt, which
 * moves its luggage on each update. The coordinates are written by hand against kConcourseFloor,
 * so moving one piece means checking its neighbours and its footprint.
 */
#include "minigames/airport/sniffer_dog/staging/concourse.h"

#include "art/sets/sets.h"
#include "engine/frame/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/static_merge.h"
#include "minigames/airport/sniffer_dog/staging/concourse_props.h"
#include "minigames/airport/sniffer_dog/walkable_area.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;
using sets::Pictogram;

// Wherever the scooter goes, the camera above it must see floor all round and not the edge of a wall.
constexpr float kFloorBehindRope = 6;
// The hall is 11 + 4.5 = 15.5 wide on each side, which leaves room for the walkways beyond the
// hedges: they reach x = 13.8.
constexpr float kFloorBesideHedge = 4.5f;

Pose At(float x, float z, float yaw = 0) { return {.position = {x, 0, z}, .euler = {0, yaw, 0}}; }

// A plain rectangle has no radius; the round version below has a radius and no size. Giving both
// makes a rounded footprint, as the carousel and the café tables do.
void Solid(Node& piece, Vec2 size) { piece.Add<Obstacle>(size, 0.0f); }
void Solid(Node& piece, float radius) { piece.Add<Obstacle>(Vec2(), radius); }

// Inlays lie a few hundredths above the floor, so they cast no shadow and get no Obstacle.
void AddInlay(Node& hall, const Pose& pose, const ModelFunction& make) {
  AddUniqueModel(hall, "Inlay", make, pose).Require<MeshRenderer>().castsShadow = false;
}

void AddCarpet(Node& hall, const Pose& pose, Vec2 size, Color color) {
  AddInlay(hall, pose, [&](Model& m) { Carpet(m, size, color); });
}

void AddSeats(Node& hall, const Pose& pose, Color color) {
  Solid(sets::AddSeatRow(hall, pose, {.seats = 4, .color = color}), {2.6f, 0.6f});
}

void AddPlant(Node& hall, const Pose& pose, sets::PlantKind kind = sets::PlantKind::Ball) {
  Solid(sets::AddPottedPlant(hall, pose, {.kind = kind}), 0.25f);
}

void AddDesk(Node& hall, const Pose& pose) { Solid(sets::AddCheckInDesk(hall, pose), {2.2f, 0.9f}); }
void AddTrolley(Node& hall, const Pose& pose) { Solid(sets::AddTrolley(hall, pose), {0.6f, 1}); }

/// Carries its children round the carousel, evenly spaced.
class CarouselBelt final : public Component {
  // The middle of the visible belt, which runs from the island's edge at 0.72 to 1.68.
  static constexpr float kRadius = 1.2f;
  static constexpr float kHalfLap = kCarouselStraight + kPi * kRadius;

  // Half a lap is one straight and one half circle; the other half is the same path turned by 180
  // degrees. At distance 0 a piece is at (-1.2, 0, -2.2), and at 4.4 it reaches (-1.2, 0, 2.2). At
  // about 6.3 it is 90 degrees round the bend, at z = 3.4, and at 8.17 it arrives at (1.2, 0,
  // 2.2), exactly where the turned half begins.
  static Pose PoseAt(float distance) {
    const float along = Repeat(distance, kHalfLap);
    const float bend = std::max(0.0f, along - kCarouselStraight) / kRadius * kRadToDeg;
    const float side = Repeat(distance, 2 * kHalfLap) < kHalfLap ? 0 : 180;
    const Vec3 hub = kForward * (std::min(along, kCarouselStraight) - kCarouselStraight / 2);
    // The yaw follows the direction of travel, and the extra 60 degrees lay the luggage askew on
    // the belt.
    return {.position = AngleAxis(side, kUp) * (hub - AngleAxis(bend, kUp) * kRight * kRadius),
            .euler = {0, side + bend + 60, 0}};
  }

  void OnUpdate() override {
    // Wrapping at a full lap, about 16.3 units or 23 seconds, keeps the number small, so the
    // motion stays smooth however long the level runs.
    travelled_ = Repeat(travelled_ + 0.7f * Time::Delta(), 2 * kHalfLap);
    const int count = GetNode().ChildCount();
    // The children share the lap equally: seven pieces ride about 2.3 apart. With no children the
    // loop does not run, so the division by count is never reached.
    for (int i = 0; i < count; ++i)
      GetNode().Child(i).SetLocalPose(PoseAt(travelled_ + 2 * kHalfLap * i / count));
  }

  float travelled_ = 0;
};

void BuildEntrance(Node& hall) {
  const float rope = kConcourseFloor.min.y;
  sets::AddQueueBarrier(hall,
                        {{kConcourseFloor.min.x + 0.3f, 0, rope}, {kConcourseFloor.max.x - 0.3f, 0, rope}},
                        {.spacing = 2});
  AddInlay(hall, {}, FloorCrest);
  // The runner covers z = 2.2 to 7.1, between the crest, which ends at 1.9, and the fountain,
  // which begins at 7.5.
  AddInlay(hall, At(0, 2.2f), [](Model& m) { Walkway(m, 4.9f); });
  for (const float x : {-2.6f, 2.6f}) AddPlant(hall, At(x, 3), sets::PlantKind::Leafy);

  Node& fountain = sets::AddPiece(hall, {.name = "Fountain"}, At(0, 9), Fountain);
  Solid(fountain, kFountainRadius);
  // The drops start just above the upper bowl's water. One thrown straight up at 2.5 is about 0.66
  // below its start after 0.75 seconds, so it disappears close to the basin's water at 0.32.
  fountain.AddChild("Spray", {.position = kUp})
      .Add<ParticleEmitter>(ParticleOptions{.rate = 40,
                                            .loop = true,
                                            .prewarm = true,
                                            .lifetime = 0.75f,
                                            .speed = {2.2f, 2.8f},
                                            .spread = 32,
                                            .gravity = 9,
                                            .size = {0.07f, 0.13f},
                                            .colors = {kGlass, kSnow, kWater}});
}

/// A hedge, and a moving walkway beyond it.
void BuildSide(Node& hall, float side) {
  // The floor's rectangle holds z in its y, so the centre is z = 17.5 and the length 41.
  const float x = side * kConcourseFloor.max.x, z = kConcourseFloor.Center().y,
              length = kConcourseFloor.Size().y;
  // The trough is 0.7 wide, so an offset of 0.35 puts its inner face exactly on the floor's edge,
  // and the hedge needs no Obstacle of its own.
  sets::AddPiece(hall, {.name = "Hedge"}, At(x + side * 0.35f, z), [=](Model& m) { Hedge(m, length); });
  // Using the side as the speed makes the two walkways run in opposite directions.
  sets::AddConveyorBelt(
      hall, At(x + side * 2.1f, z),
      {.length = length - 4, .width = 1.4f, .height = 0.2f, .speed = side, .tread = kSlate});
}

void BuildCheckIn(Node& hall) {
  AddCarpet(hall, At(-7.6f, 4.5f), {6.4f, 9.6f}, kSky);
  // Turned by -90 degrees, the desks show their fronts to the middle of the hall.
  for (const float z : {1.5f, 4.5f, 7.5f}) AddDesk(hall, At(-9.6f, z, -90));
  Node& sign =
      sets::AddSign(hall, {{-10, 1.9f, 9.3f}},
                    {.pictograms = {Pictogram::Luggage, Pictogram::Plane}, .mount = sets::Mount::Posts});
  Solid(sign, {1.2f, 0.1f});
  AddTrolley(hall, At(-5, 1.2f, 30));
}

void BuildLounge(Node& hall) {
  AddCarpet(hall, At(7.4f, 3.6f), {6.4f, 7.6f}, Rgb(0x7fdcb4));
  for (const float z : {2.0f, 5.8f}) {
    AddSeats(hall, At(6.6f, z), Rgb(0xffa559));
    AddPlant(hall, At(8.5f, z));
  }
}

void BuildBaggageClaim(Node& hall) {
  constexpr Color kColors[] = {kRed, kTeal, kGold, kPurple, kBlue, kPink, kLime};
  Node& carousel = sets::AddPiece(hall, {.name = "Carousel"}, At(-5.4f, 18.5f), Carousel);
  // A line as long as the straight with the carousel's radius round it is the oval's own outline.
  // The sign above stands inside it and needs nothing more.
  carousel.Add<Obstacle>(Vec2(0, kCarouselStraight), kCarouselRadius);
  sets::AddSign(carousel, {.position = {0, 1.8f, 0}},
                {.pictograms = {Pictogram::Luggage}, .mount = sets::Mount::Posts});
  Node& belt = carousel.AddChild("Belt", {.position = kUp * kCarouselHeight});
  // Keeps the belt out of the merge at the end of BuildConcourse, which would otherwise freeze the
  // luggage in place.
  belt.Add<Unmerged>();
  belt.Add<CarouselBelt>();
  // The kinds start at 1, so the one numbered 0 is left out. The empty pose does not matter, as
  // the belt places its children itself.
  for (int i = 0; i < std::ssize(kColors); ++i)
    sets::AddRoughLuggage(belt, {}, {static_cast<sets::LuggageKind>(i + 1), kColors[i]});
  AddTrolley(hall, At(-9.9f, 13, 80));
  AddInlay(hall, At(0, 11), [](Model& m) { Walkway(m, 13); });
}

void BuildCafe(Node& hall) {
  AddCarpet(hall, At(7, 14.6f), {7.4f, 7}, Rgb(0xf5c98a));
  Solid(sets::AddPiece(hall, {.name = "CoffeeKiosk"}, At(8.4f, 17), CoffeeKiosk), kKioskSize);
  // The footprint reaches 0.55 + 0.45 = 1 to each side, as far as the stools do.
  for (const Pose& pose : {At(4.5f, 12.8f), At(8.9f, 12.8f), At(4.5f, 16.6f)})
    sets::AddPiece(hall, {.name = "CafeTable"}, pose, CafeTable).Add<Obstacle>(Vec2(1.1f, 0), 0.45f);
}

void BuildGiftShop(Node& hall) {
  AddCarpet(hall, At(7.4f, 23), {6.6f, 5.4f}, kLilac);
  for (const auto& [x, color] : {std::pair(5.8f, kPurple), std::pair(9.6f, kMagenta)}) {
    // Both shelves have the same name, so the colour goes into the variant to tell their models
    // apart.
    const sets::Piece shelf{.name = "GiftShelf", .variant = Hex(color)};
    Solid(sets::AddPiece(hall, shelf, At(x, 23.4f), std::bind(GiftShelf, std::placeholders::_1, color)),
          kShelfSize);
  }
}

void BuildGate(Node& hall) {
  Solid(sets::AddDepartureBoard(hall, {.position = {0, 1.7f, 26.5f}}, sets::Mount::Posts), {2.4f, 0.2f});
  AddCarpet(hall, At(0, 33.6f), {20.6f, 7.6f}, kSky);
  for (const float x : {-7.0f, 7.0f}) {
    for (const float z : {31.6f, 35.4f}) AddSeats(hall, At(x, z), kTeal);
    // Scaling x keeps the plants symmetrical: these stand at 8.96 on either side, clear of the
    // seats, which end at 8.3.
    AddPlant(hall, At(x * 1.28f, 31.6f), sets::PlantKind::Leafy);
    AddPlant(hall, At(x * 0.3f, 37.2f));
  }
  AddDesk(hall, At(0, 36.4f));
  AddTrolley(hall, At(-3.2f, 27.5f, -20));
}

}  // namespace

Node& BuildConcourse(Node& root) {
  Node& hall = root.AddChild("Concourse");
  sets::AddAirportHall(hall, {},
                       {.ahead = kConcourseFloor.max.y,
                        .behind = kFloorBehindRope - kConcourseFloor.min.y,
                        .halfWidth = kConcourseFloor.max.x + kFloorBesideHedge,
                        .furnished = false});
  BuildEntrance(hall);
  for (const float side : {-1.0f, 1.0f}) BuildSide(hall, side);
  BuildCheckIn(hall);
  BuildLounge(hall);
  BuildBaggageClaim(hall);
  BuildCafe(hall);
  BuildGiftShop(hall);
  BuildGate(hall);
  // This has to follow the builders, as it can only merge pieces that are already in the hall.
  MergeStatic(hall);
  return hall;
}

}  // namespace kestrow::SnifferDog
