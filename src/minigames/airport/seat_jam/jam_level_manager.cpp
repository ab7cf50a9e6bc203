#include "minigames/airport/seat_jam/jam_level_manager.h"

#include "core/persistence/data_model.h"
#include "minigames/airport/seat_jam/jam_manager.h"
#include "shell/flow/first_time.h"

namespace kestrow::AirportJam {

int AirportJamLevelManager::ResolveLoopedLevel(int levelNumber) const {
  const int count = GetLevelCount();
  if (count <= 0) return 0;
  if (levelNumber < count) return std::max(levelNumber, 0);
  const int start = std::clamp(loopStartLevel, 0, count - 1);
  return start + (levelNumber - start) % (count - start);
}

void AirportJamLevelManager::InitLevel(int levelNumber) {
  DeactiveLevels();
  AirportJamSubLevel& level = *levels.at(ResolveLoopedLevel(levelNumber));
  level.GetNode().SetActive(true);
  level.Init();
  ReportOnce(DataModel::FtueAirportJamTutorial, report::FtueStep::AirportJamDisplayed);
  manager->SetCamera(level.mission.camOrthoSize);
}

void AirportJamLevelManager::DeactiveLevels() {
  for (const Handle<AirportJamSubLevel>& level : levels) {
    if (level->GetNode().IsActiveSelf()) level->DeInit();
  }
  envSet->Reset();
}

}  // namespace kestrow::AirportJam
