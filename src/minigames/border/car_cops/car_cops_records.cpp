/*
 * Reads the cases from JSON, derives the photo and plate matches, and refuses a record that
 * contradicts itself. LoadCarCopsCases hands ReadCase to the list reader for the entries, then
 * checks how many came back.
 */
#include "minigames/border/car_cops/car_cops_records.h"

#include "art/items/items.h"
#include "art/people/cast.h"
#include "engine/data/record.h"
#include "minigames/common/road_cars.h"

namespace kestrow::CarCops {
namespace {

constexpr int kFewestCases = 5;

CarCopsCase ReadCase(const Record& entry) {
  CarCopsCase read{.isCriminal = entry["criminal"].Bool(),
                   .driver = entry["driver"].Text(),
                   .car = ReadRoadCar(entry["car"]),
                   .baggage = entry["trunk"].Texts()};
  CarCopsDataSO& data = read.levelData;
  data.charName = entry["name"].Text();
  // A missing photo falls back to the driver, so the face matches unless the record names someone
  // else.
  data.characterFace = entry["photo"].Text(read.driver);
  data.isFaceMatching = data.characterFace == read.driver;
  data.speechLocalizationID = entry["line"].Int();
  data.carPlate = entry["plate"].Text();
  // Likewise, with no plateOnCar the car carries the card's plate, and the two match.
  read.plateOnCar = entry["plateOnCar"].Text(data.carPlate);
  data.isPlateMatching = read.plateOnCar == data.carPlate;
  data.isBaggageWarning = entry["warning"].Bool();

  OutfitNamed(read.driver);
  OutfitNamed(data.characterFace);
  for (const std::string& key : read.baggage) items::ItemNamed(key);
  if (std::ssize(read.baggage) > kMostBaggage) entry["trunk"].Fail("expected four things at the most");
  if (data.isBaggageWarning && read.baggage.empty())
    entry["warning"].Fail("an empty trunk always passes its check");
  // One mismatch or a warning is enough. A differing plate with criminal set to false gives true
  // against false, and the entry is refused.
  const bool givenAway = !data.isFaceMatching || !data.isPlateMatching || data.isBaggageWarning;
  if (givenAway != read.isCriminal)
    entry["criminal"].Fail(read.isCriminal
                               ? "expected a criminal to be given away by a photo, a plate or the trunk"
                               : "expected an innocent driver to pass every check");
  return read;
}

}  // namespace

std::vector<CarCopsCase> LoadCarCopsCases() {
  const Record file = Record::Load("levels/car_cops.json");
  std::vector<CarCopsCase> cases = file["cases"].List(ReadCase);
  if (std::ssize(cases) < kFewestCases) file["cases"].Fail("expected five cases at least");
  return cases;
}

}  // namespace kestrow::CarCops
