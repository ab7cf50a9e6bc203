#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::RushLevel2 {

/// What the car rush's end does that another's does not. The share of a win is the level's own (a third less
/// for each car of the traffic hit); a loss is no main level's and reads as a drunk driver's getaway. The
/// chase offer picks the chase, and the chase clears the pick as it closes.
inline constexpr LevelTable kCarRushTable{
    .counter = {.counter = &DataModel::ChaseLevelIndex, .advance = Advance::ClearOnClose},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 0, .isMainLevel = false, .headline = FailNewsTitle::Alcohol},
};

/// The share of a won chase after that many hits: 1, 0.67, 0.34, 0.01, then 0. In single precision, as the
/// rewards are reckoned: three hits pay a hundredth, not two.
inline float ShareAfterHits(int hits) {
  const float share = 1.0f - 0.33f * static_cast<float>(hits);
  return share < 0 ? 0.0f : (share > 1 ? 1.0f : share);
}

}  // namespace kestrow::RushLevel2
