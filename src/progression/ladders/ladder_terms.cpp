/*
 * Holds the table of what sets the three ladders apart, which MissionLadder and the ladder view
 * read instead of testing for a game.
 */
#include "progression/ladders/ladder_terms.h"

#include "core/persistence/side_models.h"

namespace kestrow {

// The row is picked by the enum's number, so the rows must stand in the order of SideGame's
// values. They hold references to the saved values, not copies, so a reader sees each later
// change. Options that a row leaves out switch the feature off: without `pricing` the Tribune's
// missions cost nothing, and without `tutorial` its ladder never holds the popup queue.
const LadderTerms& TermsOf(SideGame game) {
  // Saves and analytics know the seat puzzle's ladder as the shooter's, and the boarding one as the bomb's.
  static const std::array<LadderTerms, kSideGames.size()> kTerms = {{
      {.game = SideGame::SeatPuzzle,
       .missionIndex = ShooterUIDataModel::StadCurrentMissionIndex,
       .showLevelIndex = ShooterUIDataModel::StadMissionShowLevelIndex,
       .operation = Transition::LoadType::OperationShoot,
       .pricing = {{ShooterUIDataModel::StadMissionIsFree, report::Source::ShooterUi,
                    report::AdReason::FreeShooterMission}},
       .tutorial = TutorialTypes::Swat,
       .offersRaceAfterTutorial = true,
       .reportsFirstUnlock = true},
      {.game = SideGame::BoardingPuzzle,
       .missionIndex = BombUIDataModel::BusCurrentMissionIndex,
       .showLevelIndex = BombUIDataModel::BusMissionShowLevelIndex,
       .operation = Transition::LoadType::OperationBomb,
       .pricing = {{BombUIDataModel::BusMissionIsFree, report::Source::BombUi,
                    report::AdReason::FreeBombMission}},
       .tutorial = TutorialTypes::Bomb},
      {.game = SideGame::Tribune,
       .missionIndex = TribuneUIDataModel::TribuneCurrentMissionIndex,
       .showLevelIndex = TribuneUIDataModel::TribuneMissionShowLevelIndex,
       .operation = Transition::LoadType::OperationTribune,
       .reportedButton = report::HomeButton::Tribune,
       .dimsFinishedCard = true},
  }};
  return kTerms.at(static_cast<int>(game));
}

}  // namespace kestrow
