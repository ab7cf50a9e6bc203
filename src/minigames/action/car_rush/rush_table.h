#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::RushLevel2 {

/// What the car rush's end does that another's does not. Each car of the traffic hit is tallied as a wrong
/// decision and costs 0.33 of a win's pay: 1, 0.67, 0.34, 0.01, then nothing. Taken off one hit at a time in
/// single precision, as the rewards are reckoned, three hits leave a shade under a hundredth, so that 150
/// gold pays 1 and not 2. A loss is no main level's and reads as a drunk driver's getaway. The chase offer
/// picks the chase, and the chase clears the pick as it closes.
inline constexpr LevelTable kCarRushTable{
    .counter = {.counter = &DataModel::ChaseLevelIndex, .advance = Advance::ClearOnClose},
    .share = {.kind = ShareRule::Kind::LessEachWrong, .wrongPenalty = 0.33f, .floor = 0},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 0, .isMainLevel = false, .headline = FailNewsTitle::Alcohol},
};

}  // namespace kestrow::RushLevel2
