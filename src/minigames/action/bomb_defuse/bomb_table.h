#pragma once

#include "core/persistence/side_models.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::BombDefuseLevel {

/// What the bomb defuse's end does that another's does not: an operation of the bomb's ladder, which climbs
/// on a win, reports nothing of its own, and names its loss as no shooting. Past the last board, play goes on
/// from the sixth (the level's `afterLoopLevelStart`) by the mission's remainder, held to the last: with
/// twelve boards, missions 12 to 18 play 5 to 11 and 19 to 23 play 11 again.
inline constexpr LevelTable kBombDefuseTable{
    .counter = {.counter = &BombUIDataModel::BusCurrentMissionIndex,
                .advance = Advance::OnWin,
                .loopFrom = 5,
                .loop = LadderLoop::Remainder},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::OperationSuccess, .delay = 0.5f},
    .loss = {.panel = Panel::OperationFail, .delay = 2, .wording = 28514},
};

}  // namespace kestrow::BombDefuseLevel
