#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/vehicles/vehicles.h"
#include "engine/render/texture.h"

namespace kestrow {
enum class WantedPersonEnum;
}

namespace kestrow::CarPlateCheck {

/// How the driver's ID card reads: a clean driver, or one of two kinds of offender, who are judged alike.
enum class CarPlateCharDataStatus { SAFE = 0, Orange = 1, Red = 2 };

inline bool IsOffender(CarPlateCharDataStatus status) { return status != CarPlateCharDataStatus::SAFE; }

/// The driver's ID card, as the player reads it; its texts are filled in from `PlateLocalizationData` as the
/// variant starts.
struct CarPlaceCharData {
  CarPlateCharDataStatus carPlateCharDataStatus = CarPlateCharDataStatus::SAFE;
  std::string npcTalk;                ///< The driver's line at the roadside.
  Sprite charFace;                    ///< The ID photo; staging draws it.
  std::string licencePlate;           ///< Shown over the car as its plate is read.
  std::vector<std::string> charData;  ///< The card's rows.
};

/// The text ids of one driver's card.
struct PlateLocalizationData {
  int charTalk = 0;               ///< Of `npcTalk`.
  std::vector<int> charInfoData;  ///< Of the rows of `charData`, index by index.
};

/// One driver as the records write it.
struct PlateDriver {
  CarPlateCharDataStatus status = CarPlateCharDataStatus::SAFE;
  std::string person;  ///< Who sits at the wheel and is on the photo (an id of assets/people).
  std::string plate;
  PlateLocalizationData texts;
  std::optional<WantedPersonEnum> wanted;  ///< A wanted person whose arrest the posters count.
};

/// One variant: the drivers in the order in which they come.
struct PlateVariant {
  std::vector<PlateDriver> drivers;
};

/// A road for one variant: so many stretches, furnished by their seed.
struct PlateRoadSet {
  int segments = 7;
  int seed = 0;
};

/// Everything of assets/levels/read_plate.json.
struct PlateRecords {
  std::vector<PlateVariant> variants;
  std::vector<PlateRoadSet> roads;
  float segmentLength = 60;  ///< Of each stretch of road, along +z.
  /// The traffic's pool, one of each, which holds more cars than any variant has drivers. Each kind has
  /// number plates.
  std::vector<CarOptions> trafficCars;
  float cruiseSpeed = 9;    ///< Of the police car and the traffic alike, units a second.
  float boostSpeed = 17;    ///< Of the police car with the pedal down and on a chase.
  float chaseDistance = 7;  ///< How far ahead of the police car a chase ends; the ram's lunge too.
  float lookAhead = 9;      ///< The police car's dodge looks this far down its lane.
  float releaseEveryMin = 2, releaseEveryMax = 4;  ///< Seconds between releases of the reserve.
  float firstRelease = 30;                         ///< Ahead of the police car, the first car's distance.
  float releaseStepMin = 12, releaseStepMax = 20;  ///< And each next one's, further on.
  float fallBehind = -8;  ///< A car that falls this far behind the police car goes back to the reserve.
};

/// Three lanes: the card's rows fit four at most; each variant holds one driver at least and there are fewer
/// drivers than traffic cars, every status is one of the three, and every road has the seven stretches that
/// keep its end out of sight while it is laid ahead.
PlateRecords LoadPlateRecords();

inline constexpr int kMostRows = 4;
inline constexpr int kLaneCount = 3;
inline constexpr int kFewestSegments = 7;

}  // namespace kestrow::CarPlateCheck
