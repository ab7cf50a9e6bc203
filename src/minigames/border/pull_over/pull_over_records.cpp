/*
 * Reads the pull-over's days, roles and car pool from JSON and checks them as they load, so that
 * bad data is reported at the field that holds it. The loader reads each day, which reads each of
 * its roles, and the checks that need the whole list or another catalogue follow the reading.
 */
#include "minigames/border/pull_over/pull_over_records.h"

#include "art/items/items.h"
#include "engine/data/record.h"
#include "minigames/common/road_cars.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::PullOver {
namespace {

// The refusal in ReadDay spells these limits out in words, so the two must change together.
constexpr int kFewestRoles = 3, kMostRoles = 5;

DriverData ReadDriver(const Record& role) {
  DriverData driver{
      .inspectorName = role["name"].Text(""),
      .kind = role["kind"].Choice<DriverKind>({{"normal", DriverKind::Normal},
                                               {"drunk", DriverKind::Drunk},
                                               {"druged", DriverKind::Druged},
                                               {"aggressive", DriverKind::Aggressive}}),
      .person = role["person"].Text(),
      .dialogId = role["line"].Int(),
      .weight = role["weight"].Int(),
      .drunkness = role["drunk"].Choice<float>({{"sober", kSober}, {"drunk", kDrunk}, {"drugged", kDrugged}}),
      .isWeedUser = role["smokes"].Bool(false),
      .shouldSearched = role["carries"].Bool(false),
      .isRuner = role["runner"].Bool(false),
      .isMuscleMan = role["muscle"].Bool(false),
      .face = role["face"].Choice<PullOverFaceAnimStates>({{"Idle", PullOverFaceAnimStates::Idle},
                                                           {"Nervous", PullOverFaceAnimStates::Nervous},
                                                           {"Angry", PullOverFaceAnimStates::Angry}}),
      .item = role["item"].Text(),
      .wantedPersonID = ReadWanted(role["wanted"])};
  const std::vector<int> speeds = role["speeds"].Ints();
  // The size is tested first, so the two reads after it stay in range. The upper speed is itself
  // left out: [60, 61] yields only 60, and [60, 60] is refused as empty.
  if (speeds.size() != 2 || speeds[0] >= speeds[1])
    role["speeds"].Fail("expected [lowest, above the highest]");
  driver.speeds = {speeds[0], speeds[1]};
  // The draw adds weights up until it reaches a number, so a negative one would make the sum fall.
  // Zero is allowed: weights 2, 0, 3 total 5, where 1 or 2 takes the first role, 3 to 5 the third,
  // and nothing the middle one.
  if (driver.weight < 0) role["weight"].Fail("expected no less than 0");
  // This holds one way only: a drugged driver need not smoke.
  if (driver.isWeedUser && driver.drunkness != kDrugged) role["smokes"].Fail("only a drugged driver smokes");
  try {
    // Compared both ways: a carrier with a harmless item is refused, as is anyone else with a
    // harmful one.
    if (items::ItemNamed(driver.item).harmful != driver.shouldSearched) {
      role["item"].Fail("a carrier's find is harmful, anyone else's harmless");
    }
  } catch (const std::invalid_argument&) {
    role["item"].Fail("not in the item catalogue");
  }
  return driver;
}

PullOverDayDrivers ReadDay(const Record& day) {
  PullOverDayDrivers drivers{.name = day["name"].Text(), .drivers = day["drivers"].List(ReadDriver)};
  const auto count = std::ssize(drivers.drivers);
  if (count < kFewestRoles || count > kMostRoles) day["drivers"].Fail("expected three to five roles");
  return drivers;
}

}  // namespace

PullOverRecords LoadPullOverRecords() {
  const Record file = Record::Load("levels/pull_over.json");
  PullOverRecords records{.days = file["days"].List(ReadDay), .cars = file["cars"].Ints()};
  if (records.days.empty()) file["days"].Fail("expected a day at least");
  const auto roadCars = std::ssize(LoadRoadCars());
  if (records.cars.size() < 2) file["cars"].Fail("expected a car for each lane at least");
  for (const int car : records.cars) {
    // Numbers count from 0, so with 12 road cars 0 to 11 pass and 12 is refused.
    if (car < 0 || car >= roadCars) file["cars"].Fail("a car that is not among the road cars");
  }
  return records;
}

}  // namespace kestrow::PullOver
