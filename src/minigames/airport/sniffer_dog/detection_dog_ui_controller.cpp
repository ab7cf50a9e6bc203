/*
 * Turns the two buttons of the arrest panel into a verdict. Both go through one shared step that
 * hides the panel, lets the suspect react and announces the choice. An arrest then leaves the
 * result to the manager's timer, while letting go ends the level at once.
 */
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"

#include "core/util/device/haptics.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::SnifferDog {

void DetectionDogUIController::OnLevelInit() {
  SetArrest(false);
  SetJoystick(true);
  SetTutorial(true);
}

void DetectionDogUIController::SetArrest(bool shown) {
  settings.ArrestPanel->SetActive(shown);
  settings.GuiltyBaloon->SetActive(shown);
}

void DetectionDogUIController::ArrestButtonEvent() {
  Decide(/*arrest=*/true);
  settings.Controller->PlayFaceAnimation("Shock");
  Node& suspect = *settings.Controller->settings.Guilty;
  settings.gameManager->ArrestPassenger(suspect.Require<Animator>(), suspect.Find<Rig>());
  LevelSkeleton::Radio(/*right=*/settings.gameManager->IsGuilty());
}

void DetectionDogUIController::LetGoButtonEvent() {
  Decide(/*arrest=*/false);
  settings.gameManager->IsGuilty() ? settings.gameManager->Lose() : settings.gameManager->Win();
  LevelSkeleton::Radio(/*right=*/!settings.gameManager->IsGuilty());
}

// Listeners to decided hear the choice before the manager is asked for a result, because both
// buttons call this first.
void DetectionDogUIController::Decide(bool arrest) {
  Helper::Vibrate(VibrationType::Click);
  SetArrest(false);
  settings.Controller->FinalGuiltyAnimation(arrest);
  decided.Fire(arrest);
}

}  // namespace kestrow::SnifferDog
