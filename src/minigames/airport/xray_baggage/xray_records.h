#pragma once

#include <string>
#include <vector>

#include "art/sets/luggage.h"
#include "shell/needs/wanted_posters.h"

/// The baggage X-ray: three passengers send a bag through the scanner, and the player judges each.
namespace kestrow::XrayBaggage {

inline constexpr int kPassengersPerLevel = 3;

struct XrayCharacters {
  bool isGuilty = false;
  bool isWanted = false;
  WantedPersonEnum wantedPersonEnum{};
  int characterIndex = 0;
  int line = 0;  ///< The id of what they say while the player makes up their mind.
};

struct XrayLevelItems {
  int baggageIndex = 0;
  int baggageUIIndex = 0;  ///< Of the picture and its contents.
};

struct XrayBaggageLevels {
  std::vector<XrayCharacters> levelCharacters;  ///< From the front of the queue.
  std::vector<XrayLevelItems> levelItems;       ///< Their bags.
};

/// A pose of the right wrist in the passenger's space ("posses" are poses).
struct RigPosses {
  Vec3 pos;
  Vec3 rot;
};

/// How one bag is handled.
struct BaggagePosses {
  RigPosses carrying;
  RigPosses puttingDown;
  Vec3 startPos;  ///< In the hand.
  Vec3 startRot;
  Vec3 targetRot;  ///< On the belt.
};

struct XrayPictureData {
  sets::LuggageKind bag{};
  std::vector<int> contents;  ///< The text ids of their names, by which their models are found too.
};

struct XrayRecords {
  std::vector<std::string> people;
  std::vector<sets::LuggageOptions> bags;
  std::vector<BaggagePosses> baggagesPosses;  ///< By bag.
  std::vector<XrayPictureData> pictures;
  std::vector<XrayBaggageLevels> levels;
};

XrayRecords LoadXrayRecords();

}  // namespace kestrow::XrayBaggage
