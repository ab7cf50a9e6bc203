#pragma once

#include <string>
#include <vector>

#include "art/vehicles/vehicles.h"

namespace kestrow::CarCops {

/// What the player checks of one driver: the card's photo against the face at the wheel, the card's plate
/// against the car's, and the trunk.
struct CarCopsDataSO {
  std::string charName;           ///< On the card.
  std::string characterFace;      ///< The person whose photo the card shows.
  bool isFaceMatching = true;     ///< The photo is of the driver.
  int speechLocalizationID = 0;   ///< The driver's line.
  std::string carPlate;           ///< On the card.
  bool isPlateMatching = true;    ///< The car's own plate reads the same.
  bool isBaggageWarning = false;  ///< The trunk holds something that should not be there.
};

/// One case: the data above, whether the driver is a criminal, and what staging builds for it.
struct CarCopsCase {
  CarCopsDataSO levelData;
  bool isCriminal = false;
  std::string driver;      ///< Who sits at the wheel.
  std::string plateOnCar;  ///< What the car's plates read.
  CarOptions car;
  std::vector<std::string> baggage;  ///< Keys of the item catalogue, in the trunk from left to right.
};

/// The most things that a trunk holds; they stand in a row.
inline constexpr int kMostBaggage = 4;

/// From assets/levels/car_cops.json. The matches are worked out from the record (a photo of someone else, a
/// plate that reads otherwise), and a record is refused whose verdict the player could not reach: a criminal
/// whom nothing gives away, an innocent driver with something against him, or a warning from an empty trunk,
/// whose check is always passed. Fewer than five cases are refused too: the counter's 0 and 2 are special.
std::vector<CarCopsCase> LoadCarCopsCases();

}  // namespace kestrow::CarCops
