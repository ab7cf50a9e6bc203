/*
 * Swaps one mission for another. Whatever is active is taken down and the shared scenery returned
 * before the chosen mission is switched on and initialised, so two missions never hold the scenery
 * at once.
 */
#include "minigames/airport/seat_jam/jam_level_manager.h"

#include "core/persistence/data_model.h"
#include "minigames/airport/seat_jam/jam_manager.h"
#include "services/analytics/first_time.h"

namespace kestrow::AirportJam {

void AirportJamLevelManager::InitLevel(int mission) {
  DeactiveLevels();
  AirportJamSubLevel& level = *settings.levels.at(mission);
  level.GetNode().SetActive(true);
  level.Init();
  ReportOnce(DataModel::FtueAirportJamTutorial, report::FtueStep::AirportJamDisplayed);
  settings.manager->SetCamera(level.settings.mission.camOrthoSize);
}

void AirportJamLevelManager::DeactiveLevels() {
  for (const Handle<AirportJamSubLevel>& level : settings.levels) {
    // Missions whose node is already switched off are passed over.
    if (level->GetNode().IsActiveSelf()) level->DeInit();
  }
  settings.envSet->Reset();
}

}  // namespace kestrow::AirportJam
