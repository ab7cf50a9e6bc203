#pragma once

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::PlaneJam {

/// What the boarding puzzle's end does that another's does not. A side game that pays double: it reports
/// itself, sums its play time, and climbs its own ladder on a win, every level once and then round and round
/// without the first.
inline constexpr LevelTable kPlaneJamTable{
    .counter = {.counter = &BombUIDataModel::BusCurrentMissionIndex,
                .advance = Advance::OnWin,
                .loopFrom = 1},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 2},
    .win = {.panel = Panel::OperationSuccess,
            .delay = 0,
            .sound = WhichSound::Success3,
            .hapticAfter = VibrationType::Success},
    .loss = {.panel = Panel::OperationFail, .delay = 3, .wording = 28511, .hapticAfter = VibrationType::Fail},
    .sideGame = {.name = "plane_jam",
                 .playTime = &DataModel::PlaneJamLevelTime,
                 .playTimeProperty = report::Property::PlaneJamTotalTime},
};

}  // namespace kestrow::PlaneJam
