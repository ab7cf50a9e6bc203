#pragma once

#include "core/persistence/quor_data.h"
#include "core/persistence/quor_data_array.h"

// The saves of the side games' mission ladders and of the race. Their keys share the store with DataModel's.

namespace kestrow::TribuneUIDataModel {

KESTROW_SCHEMA;
KESTROW_SAVED(QuorInt, TribuneCurrentMissionIndex, 0);
KESTROW_SAVED(QuorInt, TribuneMissionShowLevelIndex, 2);
KESTROW_SAVED(QuorBool, TribuneMissionIsFree, false);  ///< Unused.
KESTROW_SAVED(QuorIntArray, TribuneCoinRewards, TribuneGold());
KESTROW_SAVED(QuorIntArray, TribuneDiamondRewards, {1});
KESTROW_SAVED(QuorIntArray, TribuneBadgeRewards, {50});
KESTROW_SAVED(QuorIntArray, TribuneXPRewards, {10});

/// Missions beyond a table's end keep its last reward.
int GetCoinRewardForMission(int missionIdx);
int GetDiamondRewardForMission(int missionIdx);
int GetBadgeRewardForMission(int missionIdx);
int GetXPRewardForMission(int missionIdx);

}  // namespace kestrow::TribuneUIDataModel

/// The bomb ladder, whose index the bomb defuse and the plane-boarding puzzle share.
namespace kestrow::BombUIDataModel {

KESTROW_SCHEMA;
KESTROW_SAVED(QuorInt, BusCurrentMissionIndex, 0);
KESTROW_SAVED(QuorInt, BusMissionShowLevelIndex, 2);
KESTROW_SAVED(QuorBool, BusMissionIsFree, false);

}  // namespace kestrow::BombUIDataModel

/// The shooter ladder, whose index the rescue shooter and the seat puzzle share.
namespace kestrow::ShooterUIDataModel {

KESTROW_SCHEMA;
KESTROW_SAVED(QuorInt, StadCurrentMissionIndex, 0);
KESTROW_SAVED(QuorInt, StadMissionShowLevelIndex, 2);
KESTROW_SAVED(QuorBool, StadMissionIsFree, false);

}  // namespace kestrow::ShooterUIDataModel

namespace kestrow::RaceEventDataModel {

inline constexpr int kRaceLanes = 5;  ///< The player and four bots.

KESTROW_SCHEMA;
KESTROW_SAVED(QuorDateTime, RaceLastEnterTime, Now());  ///< When the current race began, in local time.
KESTROW_SAVED(QuorBool, RaceEventStarted, false);
KESTROW_SAVED(QuorBool, RaceEventFinished, false);
KESTROW_SAVED(QuorBool, IsJoinedRace, false);
KESTROW_SAVED(QuorBool, IsRewardTaken, true);
KESTROW_SAVED(QuorInt, AimedLevelCount, 15);
KESTROW_SAVED(QuorInt, PlayedLevelCount, 0);
KESTROW_SAVED(QuorInt, CheckCount, 5);  ///< Levels to pass before the first race is offered.
KESTROW_SAVED(QuorInt, CheckCurrentCount, 0);
KESTROW_SAVED(QuorInt, YouIndex, 0);                               ///< The player's lane.
KESTROW_SAVED(QuorInt, RaceIndex, 0);                              ///< Races closed so far.
KESTROW_SAVED(QuorInt2DArray, BotAimValues, RaceFinishSeconds());  ///< By lane and level.
KESTROW_SAVED(QuorIntArray, BotCurrentIndex, Zeros(kRaceLanes));   ///< By lane: levels completed.
KESTROW_SAVED(QuorInt2DArray, BotCharacters, RacePaceClasses());   ///< By race and level: 0, 1 or 2.

}  // namespace kestrow::RaceEventDataModel
