#include "minigames/airport/sniffer_dog/detection_dog_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"
#include "shell/flow/game_manager.h"

namespace kestrow::SnifferDog {
namespace {

constexpr int kLive = 20;
constexpr int kStandingBy = 10;
constexpr float kFlightSeconds = 1;
constexpr float kResultAfterArrest = 2;

/// On a loss too, so a replay brings the next suspect.
void AdvanceCounter() {
  DataModel::DetectionDogLevelCounter += 1;
  if (DataModel::DetectionDogLevelCounter >= kVariantCount) DataModel::DetectionDogLevelCounter = 0;
}

}  // namespace

void DetectionDogManager::OnLevelInit() {
  detectionDogController->OnLevelInit();
  detectionDogUIController->OnLevelInit();
  CameraSetter(DetectionDogCamType::Dog);
}

void DetectionDogManager::OnLevelRefresh() {
  detectionDogController->OnLevelReset();
  OnLevelInit();
}

void DetectionDogManager::OnLevelClose() {
  detectionDogController->OnLevelReset();
  detectionDogUIController->SetArrest(false);
}

void DetectionDogManager::CameraSetter(DetectionDogCamType type) {
  DogCam->priority = type == DetectionDogCamType::Dog ? kLive : kStandingBy;
  TableCam->priority = type == DetectionDogCamType::Table ? kLive : kStandingBy;
  GuiltyCam->priority = type == DetectionDogCamType::Guilty ? kLive : kStandingBy;
}

Routine DetectionDogManager::ChangeDogCam(Vec3 offset, Handle<Node> suspect) {
  Node& camera = GuiltyCam->GetNode();
  camera.SetPosition(DogCam->GetNode().Position()).SetRotation(DogCam->GetNode().Rotation());
  GuiltyCam->lookAt = suspect;
  tween::Move(camera, suspect->Position() + offset, kFlightSeconds);
  CameraSetter(DetectionDogCamType::Guilty);
  co_await Seconds(kFlightSeconds);
  detectionDogController->StartRoutine(detectionDogController->LookGuilty());
}

void DetectionDogManager::ArrestPassenger(Animator& passenger, Rig* rig) {
  detectionArrestAnimationController->PlayNext({passenger, rig});
  After(kResultAfterArrest, [this] { IsGuilty() ? Win() : Lose(); });
}

void DetectionDogManager::Win() {
  GameManager::instance->ShowSuccessPanel(1, 2);
  AdvanceCounter();
  Helper::Vibrate(VibrationType::Success);
}

void DetectionDogManager::Lose() {
  AdvanceCounter();
  GameManager& game = *GameManager::instance;
  game.ShowFailPanel(4, /*isMainLevel=*/true);
  game.SetNewspaperTitle(FailNewsTitle::Innocent);
  game.ShowRadioFeedback(RadioFeedback::Negative);
  Helper::Vibrate(VibrationType::Fail);
}

}  // namespace kestrow::SnifferDog
