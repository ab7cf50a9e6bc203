/*
 * Runs the booster buttons and the hints round the tutorial's first touch. TapToStart is called
 * twice there: once to show the call to tap with the boosters shrunk to nothing, and once, on the
 * touch, to swap it for the finger and set the planes moving. Each booster stops if no use is
 * left, then hands the work to a controller of the current level and refreshes its own button
 * last, so that the label shows the count which that work left.
 */
#include "minigames/airport/plane_jam/plane_jam_ui_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"
#include "services/analytics/first_time.h"

namespace kestrow::PlaneJam {
namespace {

void ShowPress(Node& button) {
  SoundManager::Play(WhichSound::Button);
  Sequence(button).Append(tween::Scale(button, 0.8f, 0.2f)).Append(tween::Scale(button, 1, 0.2f));
}

}  // namespace

void PlaneJamUIManager::TapToStart(bool isTouch) {
  settings.TapToStartText->SetActive(!isTouch);
  settings.FirstTutorial->SetActive(!isTouch);
  if (!isTouch) {
    settings.ButtonContainer->SetLocalScale(0);
    return;
  }
  ReportOnce(DataModel::FtuePlaneTutorial, report::FtueStep::PlaneJamTutorial);
  settings.FingerTutorial->SetActive(true);
  CallButtonContainer();
  // While the manager awaits the first touch, FindPlane only parks the planes, so by now it must
  // have stopped awaiting.
  settings.manager->GetLevel().FindPlane();
}

void PlaneJamUIManager::CallButtonContainer() {
  tween::Scale(*settings.ButtonContainer, 1, 0.5f).SetEase(Ease::OutBack);
}

void PlaneJamUIManager::CheckButtons(bool isUndoButton) {
  const int uses = isUndoButton ? settings.manager->undoCounter() : settings.manager->extraSpaceCounter();
  const BoosterImages& images = isUndoButton ? settings.UndoImages : settings.SpaceImages;
  images[0]->SetActive(uses <= 0);
  images[1]->SetActive(uses > 0);
  (isUndoButton ? settings.undoCountText : settings.spaceCountText)->SetText(std::to_string(uses));
}

void PlaneJamUIManager::Undo(Node& button) {
  if (settings.manager->undoCounter() <= 0) return;
  ShowPress(button);
  settings.manager->GetLevel().settings.moveController->Undo();
  CheckButtons(/*isUndoButton=*/true);
}

void PlaneJamUIManager::ExtraSpace(Node& button) {
  if (!settings.manager->UseExtraSpace()) return;
  ShowPress(button);
  settings.manager->GetLevel().settings.waitLine->ExtraSpace();
  CheckButtons(/*isUndoButton=*/false);
}

}  // namespace kestrow::PlaneJam
