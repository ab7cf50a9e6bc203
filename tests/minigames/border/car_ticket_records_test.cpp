/*
 * These tests check the rows of parked cars that the game loads, and the refusal of a car whose
 * data contradicts itself. The first test counts the loaded cars by whether they are to be towed
 * and whether someone sits in them. The others parse one car from JSON and expect its reading to
 * throw.
 */
#include <gmock/gmock.h>

#include "engine/data/record.h"
#include "minigames/border/street_patrol/cars/car_records.h"

namespace kestrow::CarTicket {
namespace {

// Between them the shipped rows of cars hold every way to deal with a car, so that the bot plays each.
TEST(CarTicketRecords, TheShippedRowsOfferEveryWayToDealWithACar) {
  int towAlone = 0, towWithDriver = 0, inOrderAlone = 0, inOrderWithDriver = 0, videos = 0;
  for (const CarVariantRecord& variant : LoadCarTicketRecords()) {
    for (const ParkedCarRecord& car : variant.cars) {
      // An empty driver record counts as a car with nobody in it, so each car lands in exactly one
      // of the four counters.
      const bool driver = !car.driver.empty();
      (car.tow ? (driver ? towWithDriver : towAlone) : (driver ? inOrderWithDriver : inOrderAlone))++;
      videos += car.isVIDEO;
    }
  }
  EXPECT_GT(towAlone, 0);
  EXPECT_GT(towWithDriver, 0);
  EXPECT_GT(inOrderAlone, 0);
  EXPECT_GT(inOrderWithDriver, 0);
  EXPECT_GT(videos, 0);
}

struct BadCar {
  const char* json;
  const char* problem;
};

class CarTicketRecordsRefuse : public testing::TestWithParam<BadCar> {};

TEST_P(CarTicketRecordsRefuse, ACarThatThePlayerCouldNotJudgeFairly) {
  // Parsed outside the lambda, so that malformed JSON fails the test instead of passing for the
  // refusal.
  const Record car = Record::Parse(GetParam().json, "car");
  EXPECT_THAT([&] { ReadParkedCar(car); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr(GetParam().problem)));
}

// Each row breaks one rule and keeps the others: the first has its offence but three green lines,
// the third a red line but no offence.
INSTANTIATE_TEST_SUITE_P(
    CarTicket, CarTicketRecordsRefuse,
    testing::Values(
        BadCar{R"({"car": 0, "z": 1, "plate": "A", "tow": true, "offence": "hydrant",
                   "lines": [[1, "green"], [2, "green"], [3, "green"]]})",
               "needs a red line"},
        BadCar{R"({"car": 0, "z": 1, "plate": "A", "lines": [[1, "red"], [2, "green"], [3, "green"]]})",
               "has no red line"},
        BadCar{R"({"car": 0, "z": 1, "plate": "A", "tow": true,
                   "lines": [[1, "red"], [2, "green"], [3, "green"]]})",
               "must show what it did"},
        BadCar{R"({"car": 0, "z": 1, "plate": "A", "offence": "kerb",
                   "lines": [[1, "green"], [2, "green"], [3, "green"]]})",
               "shows no offence"}));

}  // namespace
}  // namespace kestrow::CarTicket
