#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::TankLevel {

/// What the tank chase's end does that another's does not. A win ends as a main level does; a loss is no
/// main level's, so continuing it passes nothing. The chase offer picks the chase, and the chase clears the
/// pick as it closes, so that a replay is the same as last time.
inline constexpr LevelTable kTankTable{
    .counter = {.counter = &DataModel::ChaseLevelIndex, .advance = Advance::ClearOnClose},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 0, .isMainLevel = false, .headline = FailNewsTitle::Tank},
};

}  // namespace kestrow::TankLevel
