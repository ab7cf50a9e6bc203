#pragma once

#include "minigames/common/level/level_table.h"

namespace kestrow::MotoLevel {

/// What the motorbike chase's end does that another's does not. It keeps no counter of its own and leaves the
/// chase offer's pick as it found it; a lost chase is no main level's, so continuing it passes nothing.
inline constexpr LevelTable kMotoTable{
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 0, .isMainLevel = false, .headline = FailNewsTitle::Motor},
};

}  // namespace kestrow::MotoLevel
