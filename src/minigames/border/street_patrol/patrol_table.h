#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::CopPatrol {

/// What the street patrol's end does that another's does not. It never fails: the worst is the success panel
/// at nothing. Its counter moves on as the level closes, however it ended, so the variants come in turn.
inline constexpr LevelTable kStreetPatrolTable{
    .counter = {.counter = &DataModel::StreetCopLevelData, .advance = Advance::OnClose},
    // Each suspect decided right earns their share and a little more; each other, a wrong one or one walked
    // past, costs a little.
    .share = {.kind = ShareRule::Kind::Scored, .rightBonus = 0.05f, .wrongPenalty = 0.135f},
    // Once the camera is back from the last suspect. Walking past the end and the two ends of a chase have
    // delays of their own.
    .win = {.panel = Panel::Success, .delay = 0.25f},
};

/// The car ticket ends as the street's people do, paid by the same score; only its counter is its own.
inline constexpr LevelTable kCarTicketTable{
    .counter = {.counter = &DataModel::CarTicketLevelData, .advance = Advance::OnClose},
    .share = kStreetPatrolTable.share,
    .win = kStreetPatrolTable.win,
};

}  // namespace kestrow::CopPatrol
