/*
 * Reads the race's length, the offer's delay and the rivals from JSON into plain structs, afresh
 * at each call.
 */
#include "liveops/race/race_records.h"

#include "art/model/palette.h"

namespace kestrow::RaceEvent {
namespace {

// Folds each unit into the next smaller one: 1 day, 2 hours and 30 minutes become 26 hours, 1590
// minutes, 95400 seconds.
int ReadSeconds(const Record& length) {
  const int hours = length["days"].Int(0) * 24 + length["hours"].Int(0);
  return (hours * 60 + length["minutes"].Int(0)) * 60 + length["seconds"].Int(0);
}

Rival ReadRival(const Record& rival) {
  return {.name = rival["name"].Int(),
          .officer = rival["officer"].Int(),
          .car = rival["car"].Int(),
          .color = palette::Read(rival["color"])};
}

}  // namespace

RaceRecords LoadRaceRecords() {
  const Record file = Record::Load("liveops/race.json");
  return {.totalSeconds = ReadSeconds(file["length"]),
          .declineDelay = file["declineDelay"].Float(),
          .rivals = file["rivals"].List(ReadRival)};
}

}  // namespace kestrow::RaceEvent
