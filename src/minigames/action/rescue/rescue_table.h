#pragma once

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::Rescue {

/// The authored levels; the records must hold exactly so many.
inline constexpr int kLevelCount = 5;

/// What the rescue shooter's end does that another's does not. An operation of the shooting slot: it picks
/// its level by the seat puzzle's counter, which a win moves on and holds at the last level, yet its reports
/// are filed under the boarding puzzle's number and mode. It sums its play time with the seat puzzle's. The
/// loss's cry depends on the officer, so the root plays it.
inline constexpr LevelTable kRescueTable{
    .counter = {.counter = &ShooterUIDataModel::StadCurrentMissionIndex,
                .advance = Advance::OnWin,
                .holdAt = kLevelCount},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::OperationSuccess,
            .delay = 2.5f,
            .isShooting = true,
            .sound = WhichSound::ShooterSuccess},
    .loss = {.panel = Panel::OperationFail, .delay = 1.4f, .isShooting = true, .wording = 28513},
    .sideGame = {.name = "seat_jam",
                 .playTime = &DataModel::SeatJamLevelTime,
                 .playTimeProperty = report::Property::SeatJamTotalTime,
                 .missionCounter = &BombUIDataModel::BusCurrentMissionIndex},
};

}  // namespace kestrow::Rescue
