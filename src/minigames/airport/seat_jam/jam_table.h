#pragma once

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::AirportJam {

/// What the seat puzzle's end does that another's does not. A side game: it reports itself, sums its play
/// time, and climbs its own ladder on a win. Every win pays in full, however many moves it took. After its
/// last mission the ladder goes round from the third: the first two teach the game.
inline constexpr LevelTable kAirportJamTable{
    .counter = {.counter = &ShooterUIDataModel::StadCurrentMissionIndex,
                .advance = Advance::OnWin,
                .loopFrom = 2,
                .loop = LadderLoop::Round},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::OperationSuccess, .delay = 1, .isShooting = true},
    .loss = {.panel = Panel::OperationFail, .delay = 2, .isShooting = true, .wording = 28510},
    .sideGame = {.name = "seat_jam",
                 .isSeatJam = true,
                 .lossWord = report::SideGameResult::Lost,
                 .playTime = &DataModel::SeatJamLevelTime,
                 .playTimeProperty = report::Property::SeatJamTotalTime},
};

}  // namespace kestrow::AirportJam
