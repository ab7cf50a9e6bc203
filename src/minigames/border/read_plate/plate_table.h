#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::CarPlateCheck {

/// What the number plates' end does that another's does not. It is never lost: after the variant's last
/// driver the success panel opens with the decisions' sum, +0.45 for each right one and -0.15 for each
/// wrong one, held to 0..1. The counter, which picks both the drivers and the road, moves on as the level
/// closes, however it went.
inline constexpr LevelTable kReadPlateTable{
    .counter = {.counter = &DataModel::CarPlateSearchLevelData, .advance = Advance::OnClose},
    .share = {.kind = ShareRule::Kind::Points, .rightBonus = 0.45f, .wrongPenalty = 0.15f},
    .win = {.panel = Panel::Success, .delay = 0.5f},
};

}  // namespace kestrow::CarPlateCheck
