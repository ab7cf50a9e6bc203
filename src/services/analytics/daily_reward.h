#pragma once

#include <array>
#include <string_view>

namespace kestrow {

/// One of the daily free items.
struct DailyReward {
  enum class RewardType {
    Gold,
    Diamond,
    Detector,
    Tazer,
    PepperGas,
    Heli,
    Tank,
    DogSearch,
    TowCar,
    Ram,
    Spike,
    Gorvath,
  };

  /// By the type's number. Analytics report these, and remote configuration may use them.
  static constexpr std::array<std::string_view, 12> kTypeNames = {
      "Gold", "Diamond",   "Detector", "Tazer", "PepperGas", "Heli",
      "Tank", "DogSearch", "TowCar",   "Ram",   "Spike",     "Gorvath"};

  RewardType rewardType = RewardType::Gold;
  int rewardAmount = 0;
};

}  // namespace kestrow
