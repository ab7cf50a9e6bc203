/*
 * Runs one play of the puzzle: it picks the level, sets up the buttons, the pool and the puzzle,
 * and lets the first result alone end the play.
 */
#include "minigames/airport/plane_jam/plane_jam_manager.h"

#include "core/persistence/data_model.h"

namespace kestrow::PlaneJam {

void PlaneJamManager::OnLevelInit() {
  level_.Begin();
  levelID_ = VariantIndexOf(kPlaneJamTable, std::ssize(settings.LevelData));
  firstTouch_ = false;
  firstLevelTutorial_ = levelID_ == 0 && !DataModel::FtuePlaneTutorial;
  if (firstLevelTutorial_) settings.uiManager->TapToStart(false);
  settings.uiManager->CheckButtons(/*isUndoButton=*/true);
  settings.uiManager->CheckButtons(/*isUndoButton=*/false);
  settings.manPool->CreatePool();
  // The pool is filled first, since a puzzle takes its men from it.
  settings.levelManager->InitLevel(levelID_);
}

void PlaneJamManager::End(bool isWin) {
  if (level_.HasEnded()) return;
  // Taps stop before the result goes out.
  GetLevel().settings.moveController->Stop();
  level_.End(isWin);
}

void PlaneJamManager::UseUndo() {
  isUseUndo_ = true;
  ++undosUsed_;
}

bool PlaneJamManager::UseExtraSpace() {
  if (extraSpaceCounter() <= 0 || isUseExtraSpace_) return false;
  isUseExtraSpace_ = true;
  ++extraSpacesUsed_;
  return true;
}

}  // namespace kestrow::PlaneJam
