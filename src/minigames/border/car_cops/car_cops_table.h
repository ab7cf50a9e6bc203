#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::CarCops {

/// What the roadside check's end does that another's does not. The driver's guilt alone decides: a right
/// decision pays in full and moves on to the next case at once; a wrong one opens the fail panel under the
/// weapon headline, and moves on only when the player continues, so a replay brings the same driver back.
inline constexpr LevelTable kCarCopsTable{
    .counter = {.counter = &DataModel::CarCopsLevelData, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 3},
    .loss = {.panel = Panel::Fail, .delay = 2, .isMainLevel = true, .headline = FailNewsTitle::Weapon},
};

}  // namespace kestrow::CarCops
