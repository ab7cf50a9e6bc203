/*
 * Reads the apron's layouts and the plane's tuning from JSON into plain structs.
 * `LoadParkingRecords` hands the lists to one small reader per kind of thing, and those share
 * `ReadSpot` for place and turn. Sizes and counts that the level cannot work with are reported on
 * the record at fault.
 */
#include "minigames/border/plane_park/parking_records.h"

#include "engine/data/record.h"

namespace kestrow::PlanePark {
namespace {

constexpr int kFewestLayouts = 4, kMostLayouts = 6;

ApronSpot ReadSpot(const Record& thing) {
  // The file gives floor coordinates as a pair, whose second number becomes z: [2, 5] is read as
  // (2, 0, 5).
  const Vec2 at = thing["at"].Vector2();
  return {.position = {at.x, 0, at.y}, .yaw = thing["yaw"].Float(0)};
}

StandArea ReadArea(const Record& area) {
  const StandArea read{.spot = ReadSpot(area), .size = area["size"].Vector2()};
  // One side of zero or less is enough for a refusal, even if the other is fine.
  if (read.size.x <= 0 || read.size.y <= 0) area["size"].Fail("expected an area of some size");
  return read;
}

Bystander ReadPerson(const Record& person) {
  return {.person = person["person"].Text(), .spot = ReadSpot(person), .clip = person["clip"].Text("Idle")};
}

Obstacle ReadObstacle(const Record& obstacle) {
  using enum ObstacleKind;
  return {.kind = obstacle["kind"].Choice<ObstacleKind>({{"cone", Cone},
                                                         {"barrier", Barrier},
                                                         {"baggageTrain", BaggageTrain},
                                                         {"fuelTruck", FuelTruck},
                                                         {"stairsTruck", StairsTruck}}),
          .spot = ReadSpot(obstacle)};
}

ParkingLayout ReadLayout(const Record& layout) {
  const ApronSpot start = ReadSpot(layout["start"]);
  const std::vector<StandArea> areas = layout["areas"].List(ReadArea);
  // Checked before the areas are picked out by index below, since a shorter list has no
  // `areas[2]`.
  if (std::ssize(areas) != kStandAreas) layout["areas"].Fail("expected the stand's three areas");
  return {.start = {start.position, {0, start.yaw, 0}},
          .areas = {areas[0], areas[1], areas[2]},
          .people = layout["people"].List(ReadPerson),
          .obstacles = layout["obstacles"].List(ReadObstacle)};
}

PlaneTuning ReadTuning(const Record& plane) {
  // These values replace the defaults in `PlaneTuning`, and no fallback is given here, unlike for
  // a yaw or a clip.
  return {.speed = plane["speed"].Float(),
          .lerpSpeed = plane["lerpSpeed"].Float(),
          .sliderRange = plane["sliderRange"].Float(),
          .soundLength = plane["soundLength"].Float()};
}

}  // namespace

ParkingRecords LoadParkingRecords() {
  const Record file = Record::Load("levels/plane_park.json");
  ParkingRecords records{.plane = ReadTuning(file["plane"]), .layouts = file["layouts"].List(ReadLayout)};
  const int count = std::ssize(records.layouts);
  // Both bounds are allowed: 4 and 6 pass, 3 and 7 do not.
  if (count < kFewestLayouts || count > kMostLayouts) file["layouts"].Fail("expected four to six layouts");
  return records;
}

}  // namespace kestrow::PlanePark
