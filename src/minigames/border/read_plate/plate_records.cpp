/*
 * Reads the level's JSON into PlateRecords and checks it on the way. Rules about a single driver,
 * variant or road are checked as that entry is read; rules that compare parts of the file wait
 * until LoadPlateRecords has them all. A broken rule is reported through Fail on the entry at
 * fault.
 */
#include "minigames/border/read_plate/plate_records.h"

#include "art/people/cast.h"
#include "engine/data/record.h"
#include "minigames/common/road_cars.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::CarPlateCheck {
namespace {

// The match is exact, capitals included: "Red" is read, while "red" goes to Fail.
CarPlateCharDataStatus ReadStatus(const Record& status) {
  const std::string name = status.Text();
  if (name == "SAFE") return CarPlateCharDataStatus::SAFE;
  if (name == "Orange") return CarPlateCharDataStatus::Orange;
  if (name == "Red") return CarPlateCharDataStatus::Red;
  status.Fail("expected SAFE, Orange or Red");
  return CarPlateCharDataStatus::SAFE;
}

PlateDriver ReadDriver(const Record& entry) {
  PlateDriver driver{.status = ReadStatus(entry["status"]),
                     .person = entry["person"].Text(),
                     .plate = entry["plate"].Text(),
                     .texts = {.charTalk = entry["line"].Int(), .charInfoData = entry["rows"].Ints()},
                     .wanted = ReadWanted(entry["wanted"])};
  // The result is dropped: the call serves only to look the person up while the record is being
  // read.
  OutfitNamed(driver.person);
  if (driver.texts.charInfoData.empty() || std::ssize(driver.texts.charInfoData) > kMostRows)
    entry["rows"].Fail("expected one to four rows");
  // Orange and Red both count as offenders here, so either may be wanted; a driver with no wanted
  // person passes whatever the status.
  if (driver.wanted && !IsOffender(driver.status)) entry["wanted"].Fail("a wanted driver is an offender");
  return driver;
}

PlateVariant ReadVariant(const Record& entry) {
  PlateVariant variant{.drivers = entry["drivers"].List(ReadDriver)};
  if (variant.drivers.empty()) entry["drivers"].Fail("expected one driver at least");
  return variant;
}

PlateRoadSet ReadRoad(const Record& entry) {
  PlateRoadSet road{.segments = entry["segments"].Int(), .seed = entry["seed"].Int()};
  // Seven stretches pass, six fail.
  if (road.segments < kFewestSegments) entry["segments"].Fail("expected seven stretches at least");
  return road;
}

}  // namespace

PlateRecords LoadPlateRecords() {
  const Record file = Record::Load("levels/read_plate.json");
  const Record police = file["police"];
  const Record traffic = file["traffic"];
  // The pairs releaseEvery and releaseStep are read with the lower bound first.
  PlateRecords records{
      .variants = file["variants"].List(ReadVariant),
      .roads = file["roads"].List(ReadRoad),
      .segmentLength = file["segmentLength"].Float(),
      .trafficCars = traffic["cars"].List(ReadRoadCar),
      .cruiseSpeed = police["cruiseSpeed"].Float(),
      .boostSpeed = police["boostSpeed"].Float(),
      .chaseDistance = police["chaseDistance"].Float(),
      .lookAhead = police["lookAhead"].Float(),
      .releaseEveryMin = traffic["releaseEvery"][0].Float(),
      .releaseEveryMax = traffic["releaseEvery"][1].Float(),
      .firstRelease = traffic["firstRelease"].Float(),
      .releaseStepMin = traffic["releaseStep"][0].Float(),
      .releaseStepMax = traffic["releaseStep"][1].Float(),
      .fallBehind = traffic["fallBehind"].Float(),
  };
  if (records.variants.empty()) file["variants"].Fail("expected one variant at least");
  if (records.roads.empty()) file["roads"].Fail("expected one road at least");
  for (const PlateVariant& variant : records.variants) {
    // Equal numbers fail too: four drivers need at least five traffic cars.
    if (variant.drivers.size() >= records.trafficCars.size())
      traffic["cars"].Fail("expected more traffic cars than a variant has drivers");
  }
  // A car in this pool may be the one whose plate is read, so kinds without plates are refused.
  for (const CarOptions& car : records.trafficCars) {
    if (car.kind == CarKind::Coupe || car.kind == CarKind::Taxi)
      traffic["cars"].Fail("a coupe and a taxi have no plates");
  }
  // Equal speeds are refused as well, since the pedal would then change nothing.
  if (records.boostSpeed <= records.cruiseSpeed) police["boostSpeed"].Fail("expected more than cruiseSpeed");
  // The distance is signed along the road, so behind the police car is negative; zero is refused.
  if (records.fallBehind >= 0) traffic["fallBehind"].Fail("expected a distance behind the police car, < 0");
  return records;
}

}  // namespace kestrow::CarPlateCheck
