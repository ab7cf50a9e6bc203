/*
 * Reads the breath test's days from JSON and refuses data that the level could not play, so that
 * the level can count on one day at least and on three passengers in each.
 */
#include "minigames/airport/breath_test/breath_records.h"

#include "engine/data/record.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::BreathTest {
namespace {

PassengerData ReadPassenger(const Record& passenger) {
  return {.person = passenger["person"].Text(),
          .talkID = passenger["line"].Int(),
          .drunkNess = passenger["drunk"].Bool() ? 1 : 0,
          .wantedPersonID = ReadWanted(passenger["wanted"])};
}

QueueCharsByDay ReadDay(const Record& passengers) {
  QueueCharsByDay day{passengers.List(ReadPassenger)};
  if (std::ssize(day.chars) != kPassengersPerDay) passengers.Fail("expected one passenger for each decision");
  return day;
}

}  // namespace

BreathRecords LoadBreathRecords() {
  const Record file = Record::Load("levels/breath_test.json");
  BreathRecords records{file["days"].List(ReadDay)};
  // The root picks its day by the saved counter, which needs at least one to pick from.
  if (records.days.empty()) file["days"].Fail("expected a day at least");
  return records;
}

}  // namespace kestrow::BreathTest
