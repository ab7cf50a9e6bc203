#pragma once

#include "core/persistence/side_models.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::tribune {

/// What the tribune search's end does that another's does not. A side game that climbs its own ladder on a
/// win. It reports its end, not its start, and the dashboards file it with the seat puzzle.
inline constexpr LevelTable kTribuneTable{
    .counter = {.counter = &TribuneUIDataModel::TribuneCurrentMissionIndex, .advance = Advance::OnWin},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::OperationSuccess, .delay = 1, .isShooting = true},
    .loss = {.panel = Panel::OperationFail, .delay = 2, .isShooting = true, .wording = 28512},
    .sideGame = {.name = "Tribune", .reportsStart = false, .isSeatJam = true},
};

}  // namespace kestrow::tribune
