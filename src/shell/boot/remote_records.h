#pragma once

#include <vector>

#include "engine/data/record.h"
#include "services/analytics/daily_reward.h"
#include "shell/flow/video_button_state.h"

// The remote values that are JSON. An absent field keeps its default; anything unusable throws RecordError.
namespace kestrow {

struct GameEconomy {
  static GameEconomy Read(const Record& record);

  int successGoldReward = 100;
  int successDiamondReward = 1;
  int successXPReward = 10;
  std::vector<int> rankXPTargets = {0, 40, 60, 80, 100, 120, 140, 180, 200, 250, 300, 350, 400};
  /// Read, but the inventory keeps its own prices.
  std::vector<std::vector<int>> skinPrices = {{0, 500, 1200, 2400, 3000, 20, 30, 3, 3, 3, 3, 3},
                                              {0, 300, 600, 1500, 2500, 10, 40, 3, 3, 3},
                                              {0, 600, 900, 1800, 10000, 15, 50, 3, 3, 3, 3, 3}};
};

/// Where the captain may appear.
struct CaptainSave {
  static CaptainSave Read(const Record& record);

  bool roadMap = false;
  bool crimeboard = false;
  bool islandFirstBuildOpened = false;
  bool island = false;
  bool islandState = false;
  std::vector<bool> levels = std::vector<bool>(13);  ///< By level type.
};

std::vector<VideoButtonState> ReadVideoButtonStates(const Record& list);
/// Refuses a list that the calendar could not pay out.
std::vector<DailyReward> ReadDailyRewards(const Record& list);

}  // namespace kestrow
