#include "minigames/airport/sniffer_dog/detection_dog_manager.h"

#include "engine/tween/tweens.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"

namespace kestrow::SnifferDog {
namespace {

constexpr int kLive = 20;
constexpr int kStandingBy = 10;
constexpr float kFlightSeconds = 1;
constexpr float kResultAfterArrest = 2;

}  // namespace

void DetectionDogManager::OnLevelInit() {
  level_.Begin(1);
  detectionDogController->OnLevelInit();
  detectionDogUIController->OnLevelInit();
  CameraSetter(DetectionDogCamType::Dog);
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
  level_.Tally(true);
  level_.End(true);
}

void DetectionDogManager::Lose() {
  level_.Tally(false);
  level_.End(false);
}

}  // namespace kestrow::SnifferDog
