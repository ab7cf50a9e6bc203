#pragma once

#include "minigames/common/level/level_table.h"

namespace kestrow::HelicopterLevel {

/// What the helicopter chase's end does that another's does not. Like the motorbike chase it keeps no counter
/// and leaves the chase offer's pick as it found it; a lost chase is no main level's.
inline constexpr LevelTable kHelicopterTable{
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 0, .isMainLevel = false, .headline = FailNewsTitle::Helicopter},
};

}  // namespace kestrow::HelicopterLevel
