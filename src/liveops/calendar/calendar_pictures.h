#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace kestrow {

/// By `DailyReward::RewardType`.
std::vector<Sprite> DailyRewardPictures();
/// By week: the officer and the car, and then ever richer chests.
std::vector<Sprite> LastDayPictures();

}  // namespace kestrow
