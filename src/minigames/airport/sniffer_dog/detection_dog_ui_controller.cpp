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
  ArrestPanel->SetActive(shown);
  GuiltyBaloon->SetActive(shown);
}

void DetectionDogUIController::ArrestButtonEvent() {
  Decide(/*arrest=*/true);
  Controller->PlayFaceAnimation("Shock");
  Node& suspect = *Controller->settings.Guilty;
  gameManager->ArrestPassenger(suspect.Require<Animator>(), suspect.Find<Rig>());
  LevelSkeleton::Radio(/*right=*/gameManager->IsGuilty());
}

void DetectionDogUIController::LetGoButtonEvent() {
  Decide(/*arrest=*/false);
  gameManager->IsGuilty() ? gameManager->Lose() : gameManager->Win();
  LevelSkeleton::Radio(/*right=*/!gameManager->IsGuilty());
}

void DetectionDogUIController::Decide(bool arrest) {
  Helper::Vibrate(VibrationType::Click);
  SetArrest(false);
  Controller->FinalGuiltyAnimation(arrest);
  decided.Fire(arrest);
}

}  // namespace kestrow::SnifferDog
