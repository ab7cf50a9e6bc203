#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace kestrow::SnifferDog {

inline constexpr int kVariantCount = 7;

enum class DetectionDogLevelType { Arrest, Innocent };

enum class Contents { Dynamite, Sausages, Bullion, CrownJewels, RubberDucks, Pistols, Socks };

struct Variant {
  DetectionDogLevelType type{};
  std::string suspect;  ///< An outfit's id.
  Pose spot;            ///< Where the suspect waits.
  Color suitcase;
  Contents contents{};
  int bagText = 0;        ///< The label inside the lid.
  int line = 0;           ///< What the suspect says at the table.
  int arrestCounter = 0;  ///< A level has one arrest, so this picks its take-down.
};

struct TravellerData {
  std::string person;
  Pose spot;
  std::string clip;
  float stroll = 0;  ///< How far ahead one who walks to and fro turns round.
  std::string luggage;
};

struct SnifferRecords {
  std::vector<Variant> levels;
  std::vector<TravellerData> travellers;
};

/// From assets/levels/sniffer_dog.json.
SnifferRecords LoadSnifferRecords();

}  // namespace kestrow::SnifferDog
