/*
 * Turns the chase's JSON level file into a TankRecords value, with a small reader for each kind of
 * nested entry.
 */
#include "minigames/action/tank/tank_records.h"

#include "engine/data/record.h"

namespace kestrow::TankLevel {
namespace {

// The pair's second number becomes z and the height is 0: [3, 40] gives (3, 0, 40).
Vec3 ReadPoint(const Record& point) { return {point.Vector2().x, 0, point.Vector2().y}; }

Route ReadRoute(const Record& route) { return {route["speed"].Float(), route["path"].List(ReadPoint)}; }

TrafficGroup ReadGroup(const Record& group) {
  return {group["trigger"].Float(), group["cars"].List(ReadPoint)};
}

}  // namespace

TankRecords LoadTankRecords() {
  const Record file = Record::Load("levels/tank.json");
  return {.maxHP = file["maxHP"].Float(),
          .finish = file["finish"].Float(),
          .enemy = ReadRoute(file["enemy"]),
          .tank = ReadRoute(file["tank"]),
          .trafficSpeed = file["trafficSpeed"].Float(),
          .traffic = file["traffic"].List(ReadGroup)};
}

}  // namespace kestrow::TankLevel
