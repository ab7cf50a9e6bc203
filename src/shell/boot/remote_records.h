#pragma once

#include <vector>

#include "engine/data/record.h"
#include "services/analytics/daily_reward.h"
#include "shell/flow/video_button_state.h"

// The remote values that are JSON. An absent field keeps its default, or for the economy the value that the
// game holds; anything unusable throws RecordError.
namespace kestrow {

struct GameEconomy {
  /// A field that the record leaves out, and every rank past the end of a short `rankXPTargets`, keeps the
  /// value of `held`: the economy that the game holds, which a remote one changes only where it speaks.
  static GameEconomy Read(const Record& record, GameEconomy held);

  int successGoldReward = 0;
  int successDiamondReward = 0;
  int successXPReward = 0;
  std::vector<int> rankXPTargets;  ///< By rank.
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
