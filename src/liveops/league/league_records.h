#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow::league {

/// One tier.
struct League {
  std::string name;  ///< Never shown.
  int localID = 0;
  int maxXP = 0;  ///< Of the best bot.
  int rank = 0;   ///< The insignia that its bots wear.
  int playerCount = 0;
  int hours = 0, minutes = 0, seconds = 0;
  int goldReward = 0;
  int diamondReward = 0;  ///< Never paid.
  Sprite sprite;
};

/// The lowest tier first.
std::vector<League> LoadLeagues();
std::vector<std::string> LoadNicknames();

}  // namespace kestrow::league
