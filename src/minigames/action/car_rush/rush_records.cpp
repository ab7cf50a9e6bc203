/*
 * Reads the car rush's tuning from its JSON file into one RushRecords and refuses values that
 * break its rules. LoadRushRecords fills the whole struct first, then runs it through Check, which
 * throws at the first rule broken, so a caller gets either a record that passed or an exception.
 */
#include "minigames/action/car_rush/rush_records.h"

#include <stdexcept>

#include "engine/data/record.h"

namespace kestrow::RushLevel2 {
namespace {

TrafficSpot ReadSpot(const Record& spot) { return {spot["lane"].Int(), spot["z"].Float()}; }

// The exception's text starts with the file's path, so `what` need only state the rule that must
// hold.
void Check(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("levels/car_rush.json: ") + what);
}

}  // namespace

RushRecords LoadRushRecords() {
  const Record file = Record::Load("levels/car_rush.json");
  const Record& road = file["road"];
  const Record& drag = file["drag"];
  RushRecords r{.lanes = road["lanes"].Int(),
                .tiles = road["tiles"].Int(),
                .tileLength = road["tileLength"].Float(),
                .tileStart = road["tileStart"].Float(),
                .maxSpeed = file["maxSpeed"].Float(),
                .aiSpeed = file["aiSpeed"].Float(),
                .accelerationSpeed = file["accelerationSpeed"].Float(),
                .chaseTime = file["chaseTime"].Float(),
                .deaccelerationSpeed = file["deaccelerationSpeed"].Float(),
                .chaseZoneLength = file["chaseZoneLength"].Float(),
                .suspectLane = file["suspect"]["lane"].Int(),
                .suspectZ = file["suspect"]["z"].Float(),
                .finishZ = file["finishZ"].Float(),
                .interpolationDivider = drag["interpolationDivider"].Float(),
                .interpolationSpeed = drag["interpolationSpeed"].Float(),
                .returnNormalTime = drag["returnNormalTime"].Float(),
                .rotationInterpolationAmount = drag["rotationInterpolationAmount"].Float(),
                .traffic = file["traffic"].List(ReadSpot)};
  // BuildRoad lays this many tiles, and passes their length on as the recycling distance too.
  Check(r.tiles > 0 && r.tileLength > 0, "the road needs tiles");
  Check(r.chaseTime > 0 && r.maxSpeed > 0 && r.interpolationDivider > 0,
        "times, speeds and drags are above 0");
  // With 3 lanes, 0 to 2 pass and 3 throws; a lane count of 0 fails here too, as no index fits.
  Check(r.suspectLane >= 0 && r.suspectLane < r.lanes, "the suspect drives in a lane");
  // An empty list passes: a chase may have no traffic.
  for (const TrafficSpot& spot : r.traffic)
    Check(spot.lane >= 0 && spot.lane < r.lanes, "traffic drives in lanes");
  return r;
}

}  // namespace kestrow::RushLevel2
