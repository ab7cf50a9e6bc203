#include "minigames/airport/sniffer_dog/detection_dog_controller.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"

namespace kestrow::SnifferDog {
namespace {

constexpr float kDeadZone = 0.1f;

}  // namespace

void DetectionDogController::OnLevelInit() {
  firstTouch_ = isCatching_ = false;
  CopAnimator->SetBool("Idle", true);
  PlayFaceAnimation("Idle");
  DistanceImage(true, 0);
  segvay->SetLocalPose({});
  laser->SetLocalScale(1);
  GuiltySuitCase->SetActive(true);
  GuiltyOpenSuitCase->SetActive(false);
}

void DetectionDogController::OnLevelReset() {
  StopAllRoutines();
  giveHaptic_ = true;
  Guilty->SetLocalPose({});
  GuiltySuitCase->SetLocalPose({});
  OnLevelInit();
}

void DetectionDogController::OnPhysicsStep() {
  if (IsSearching()) CalculateGuiltyDist();
  if (isCatching_) return;
  if (!firstTouch_ && UIController->OnClick()) {
    firstTouch_ = true;
    UIController->SetTutorial(false);
  }
  Movement();
}

void DetectionDogController::Movement() {
  const Vec2 direction = UIController->GetJoystickDirection();
  if (Length(direction) < kDeadZone) return;
  PlayOnUnit("Idle");
  segvay->SetEuler({0, std::atan2(direction.x, direction.y) * kRadToDeg, 0});
  segvay->SetPosition(walkable.Move(segvay->Position(), segvay->Forward() * speed * Time::Delta()));
}

// Between the near distance and the catch the bars stay as they are, and the sensor is silent.
void DetectionDogController::CalculateGuiltyDist() {
  const float distance = GuiltyDistance();
  if (distance >= veryfarDistance) return DistanceImage(false, 0);
  if (distance >= farDistance) return Signal(1, 1.2f);
  if (distance >= middleDistance) return Signal(2, 1);
  if (distance >= nearDistance) return Signal(3, 0.8f);
  if (distance < catchDistance) Catch();
}

void DetectionDogController::Signal(int bars, float period) {
  DistanceImage(true, bars);
  if (giveHaptic_) StartRoutine(SetHaptic(period));
}

void DetectionDogController::DistanceImage(bool shown, int bars) {
  for (int i = 0; i < std::ssize(distImages); ++i) distImages[i]->SetActive(i < bars);
  distCanvas->SetActive(shown);
}

Routine DetectionDogController::SetHaptic(float period) {
  giveHaptic_ = false;
  Helper::Vibrate(VibrationType::Light);
  SoundManager::Play(WhichSound::SegvayBip);
  co_await Seconds(period);
  giveHaptic_ = true;
}

void DetectionDogController::Catch() {
  isCatching_ = true;
  if (giveHaptic_) StartRoutine(SetHaptic(0.6f));
  PlayOnUnit("Stop");
  tween::Face(*segvay, Guilty->Position(), 0.2f);
  tween::Scale(*laser, 0, 0.2f);
  DistanceImage(false, 0);

  const float side = segvay->Position().x > Guilty->Position().x ? -1 : 1;
  Manager->StartRoutine(Manager->ChangeDogCam(GuiltyCamPos * Vec3(side, 1, 1), Guilty));
  caught.Fire();
}

Routine DetectionDogController::LookGuilty() {
  Guilty->Require<Animator>().SetTrigger("Catch");
  startled.Fire();
  tween::MoveLocal(*GuiltySuitCase, Axis::Y, 0, 0.3f).SetEase(Ease::InBounce);
  co_await Seconds(0.3f);
  tween::MoveLocal(*GuiltySuitCase, Axis::Y, 0.2f, 0.3f).SetEase(Ease::InBounce);
  tween::RotateLocal(*GuiltySuitCase, {90, 0, 0}, 0.3f);
  co_await Seconds(0.3f);
  StartRoutine(Interrogate());
}

Routine DetectionDogController::Interrogate() {
  co_await Seconds(2);
  SoundManager::PlayRandom(WhichSound::Talk);
  Manager->CameraSetter(DetectionDogCamType::Table);
  GuiltySuitCase->SetActive(false);
  GuiltyOpenSuitCase->SetActive(true);
  Guilty->SetPosition(DefaultGuiltyTransforms->Position()).SetRotation(DefaultGuiltyTransforms->Rotation());
  Guilty->Require<Animator>().SetTrigger("Idle");
  PlayFaceAnimation("Nervous");
  UIController->SetJoystick(false);
  UIController->SetArrest(true);
  questioned.Fire();
}

void DetectionDogController::PlayFaceAnimation(std::string_view name) {
  GuiltyFaceAnimator->CrossFade(name, 0.1f);
}

void DetectionDogController::FinalGuiltyAnimation(bool arrested) {
  PlayFaceAnimation(arrested ? "Angry" : "SigmaFace");
  Guilty->Require<Animator>().SetTrigger(arrested ? "Arrest" : "Letgo");
}

void DetectionDogController::PlayOnUnit(std::string_view state) {
  segvayAnimator->Play(state);
  CopAnimator->Play(state);
}

}  // namespace kestrow::SnifferDog
