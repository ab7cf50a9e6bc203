#include "minigames/airport/plane_jam/plane_jam_manager.h"

#include "core/persistence/data_model.h"

namespace kestrow::PlaneJam {

int PlaneJamManager::LevelOfMission(int mission, int levelCount) {
  return VariantIndex(levelCount, mission, kPlaneJamTable.counter.loopFrom, kPlaneJamTable.counter.loop);
}

void PlaneJamManager::OnLevelInit() {
  level_.Begin();
  levelID = VariantIndexOf(kPlaneJamTable, std::ssize(LevelData));
  firstTouch = false;
  firstLevelTutorial = levelID == 0 && !DataModel::FtuePlaneTutorial;
  if (firstLevelTutorial) uiManager->TapToStart(false);
  uiManager->CheckButtons(/*isUndoButton=*/true);
  uiManager->CheckButtons(/*isUndoButton=*/false);
  manPool->CreatePool();
  levelManager->InitLevel(levelID);
}

void PlaneJamManager::End(bool isWin) {
  if (level_.HasEnded()) return;
  GetLevel().moveController->isLevelActive = false;
  level_.End(isWin);
}

}  // namespace kestrow::PlaneJam
