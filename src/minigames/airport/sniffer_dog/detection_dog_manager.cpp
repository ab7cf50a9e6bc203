/*
 * Frames the search with its start, its camera cuts and its result. Opening the level resets the
 * search and the screen and puts the dog's camera live. After a catch, the flight to the suspect
 * hands control back to the search, and the player's decision then returns here as an arrest or
 * directly as a win or a loss.
 */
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
  settings.detectionDogController->OnLevelInit();
  settings.detectionDogUIController->OnLevelInit();
  CameraSetter(DetectionDogCamType::Dog);
}

void DetectionDogManager::OnLevelClose() {
  settings.detectionDogController->OnLevelReset();
  settings.detectionDogUIController->SetArrest(false);
}

void DetectionDogManager::CameraSetter(DetectionDogCamType type) {
  settings.DogCam->priority = type == DetectionDogCamType::Dog ? kLive : kStandingBy;
  settings.TableCam->priority = type == DetectionDogCamType::Table ? kLive : kStandingBy;
  settings.GuiltyCam->priority = type == DetectionDogCamType::Guilty ? kLive : kStandingBy;
}

Routine DetectionDogManager::ChangeDogCam(Vec3 offset, Handle<Node> suspect) {
  Node& camera = settings.GuiltyCam->GetNode();
  // Starting from the dog camera's pose keeps the picture from jumping when the priorities change.
  camera.SetPosition(settings.DogCam->GetNode().Position())
      .SetRotation(settings.DogCam->GetNode().Rotation());
  settings.GuiltyCam->lookAt = suspect;
  // The target is worked out once, so the flight does not follow a suspect who moves during it.
  tween::Move(camera, suspect->Position() + offset, kFlightSeconds);
  CameraSetter(DetectionDogCamType::Guilty);
  co_await Seconds(kFlightSeconds);
  settings.detectionDogController->StartRoutine(settings.detectionDogController->LookGuilty());
}

void DetectionDogManager::ArrestPassenger(Animator& passenger, Rig* rig) {
  settings.detectionArrestAnimationController->PlayNext({passenger, rig});
  // Guilt is read when the timer fires, two seconds after the take-down starts, so the settings
  // must still hold this variant then.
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
