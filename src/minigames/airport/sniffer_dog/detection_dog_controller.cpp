/*
 * Runs the search for the guilty passenger: the player steers the segway by joystick while bars,
 * beeps and vibration tell how near the target is. Each physics step measures the distance first
 * and moves afterwards, until Catch sets isCatching_ and ends the steering. LookGuilty then plays
 * the passenger's fright and leads into Interrogate, which moves the scene to the table, and
 * FinalGuiltyAnimation shows the outcome. The events caught, startled and questioned mark these
 * stages for listeners.
 */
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
  settings.CopAnimator->SetBool("Idle", true);
  PlayFaceAnimation("Idle");
  DistanceImage(true, 0);
  settings.segvay->SetLocalPose({});
  // Catch shrinks the laser to 0, so a new round has to restore it.
  settings.laser->SetLocalScale(1);
  settings.GuiltySuitCase->SetActive(true);
  settings.GuiltyOpenSuitCase->SetActive(false);
}

void DetectionDogController::OnLevelReset() {
  StopAllRoutines();
  // StopAllRoutines may have cut SetHaptic off during its wait, before it could raise this again.
  // Without this line the sensor would stay silent for the whole next round.
  giveHaptic_ = true;
  settings.Guilty->SetLocalPose({});
  settings.GuiltySuitCase->SetLocalPose({});
  OnLevelInit();
}

void DetectionDogController::OnPhysicsStep() {
  // Comes before the check below, so that a catch in this step also stops the movement in this
  // step.
  if (IsSearching()) CalculateGuiltyDist();
  if (isCatching_) return;
  if (!firstTouch_ && settings.UIController->OnClick()) {
    firstTouch_ = true;
    settings.UIController->SetTutorial(false);
  }
  Movement();
}

void DetectionDogController::Movement() {
  const Vec2 direction = settings.UIController->GetJoystickDirection();
  // Inside the dead zone the segway stands still and keeps its heading. Beyond it the stick only
  // gives the direction, and the speed is the same however far it is pushed.
  if (Length(direction) < kDeadZone) return;
  PlayOnUnit("Idle");
  // x comes first in atan2 because a yaw of 0 faces +z: a stick at (1, 0) gives 90 degrees. The
  // turn must precede the move, which follows the new Forward().
  settings.segvay->SetEuler({0, std::atan2(direction.x, direction.y) * kRadToDeg, 0});
  settings.segvay->SetPosition(settings.walkable.Move(
      settings.segvay->Position(), settings.segvay->Forward() * settings.speed * Time::Delta()));
}

// Between the near distance and the catch the bars stay as they are, and the sensor is silent.
void DetectionDogController::CalculateGuiltyDist() {
  const float distance = GuiltyDistance();
  // The limits are tested from far to near and each return closes a band, so they must be set in
  // descending order.
  if (distance >= settings.veryfarDistance) return DistanceImage(false, 0);
  if (distance >= settings.farDistance) return Signal(1, 1.2f);
  if (distance >= settings.middleDistance) return Signal(2, 1);
  if (distance >= settings.nearDistance) return Signal(3, 0.8f);
  if (distance < settings.catchDistance) Catch();
}

void DetectionDogController::Signal(int bars, float period) {
  DistanceImage(true, bars);
  // The bars follow every step, but a beep starts only once the last period is over. On entering a
  // nearer band, the shorter period therefore applies from the next beep on.
  if (giveHaptic_) StartRoutine(SetHaptic(period));
}

void DetectionDogController::DistanceImage(bool shown, int bars) {
  // Lights the first `bars` images, so 2 lights images 0 and 1, and 0 clears them all.
  for (int i = 0; i < std::ssize(settings.distImages); ++i) settings.distImages[i]->SetActive(i < bars);
  settings.distCanvas->SetActive(shown);
}

Routine DetectionDogController::SetHaptic(float period) {
  // Lowered before the wait, or each physics step would start another beep.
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
  tween::Face(*settings.segvay, settings.Guilty->Position(), 0.2f);
  tween::Scale(*settings.laser, 0, 0.2f);
  DistanceImage(false, 0);

  // Mirrors the camera's offset in x according to the side the segway came from. With the segway
  // at the greater x, an offset of (2, 1, 3) becomes (-2, 1, 3).
  const float side = settings.segvay->Position().x > settings.Guilty->Position().x ? -1 : 1;
  settings.Manager->StartRoutine(
      settings.Manager->ChangeDogCam(settings.GuiltyCamPos * Vec3(side, 1, 1), settings.Guilty));
  caught.Fire();
}

Routine DetectionDogController::LookGuilty() {
  settings.Guilty->Require<Animator>().SetTrigger("Catch");
  startled.Fire();
  // The case drops to the floor in 0.3 seconds, then rises to 0.2 while it tips over by 90
  // degrees. Interrogate adds 2 seconds, so the cut to the table comes about 2.6 seconds after the
  // start.
  tween::MoveLocal(*settings.GuiltySuitCase, Axis::Y, 0, 0.3f).SetEase(Ease::InBounce);
  co_await Seconds(0.3f);
  tween::MoveLocal(*settings.GuiltySuitCase, Axis::Y, 0.2f, 0.3f).SetEase(Ease::InBounce);
  tween::RotateLocal(*settings.GuiltySuitCase, {90, 0, 0}, 0.3f);
  co_await Seconds(0.3f);
  StartRoutine(Interrogate());
}

Routine DetectionDogController::Interrogate() {
  co_await Seconds(2);
  SoundManager::PlayRandom(WhichSound::Talk);
  // The camera, the suitcases and the passenger all change without a wait in between, so that the
  // passenger's jump to the table coincides with the change of view. OnLevelReset puts the
  // passenger and the cases back.
  settings.Manager->CameraSetter(DetectionDogCamType::Table);
  settings.GuiltySuitCase->SetActive(false);
  settings.GuiltyOpenSuitCase->SetActive(true);
  settings.Guilty->SetPosition(settings.DefaultGuiltyTransforms->Position())
      .SetRotation(settings.DefaultGuiltyTransforms->Rotation());
  settings.Guilty->Require<Animator>().SetTrigger("Idle");
  PlayFaceAnimation("Nervous");
  settings.UIController->SetJoystick(false);
  settings.UIController->SetArrest(true);
  questioned.Fire();
}

void DetectionDogController::PlayFaceAnimation(std::string_view name) {
  settings.GuiltyFaceAnimator->CrossFade(name, 0.1f);
}

void DetectionDogController::FinalGuiltyAnimation(bool arrested) {
  PlayFaceAnimation(arrested ? "Angry" : "SigmaFace");
  settings.Guilty->Require<Animator>().SetTrigger(arrested ? "Arrest" : "Letgo");
}

// Plays the state by name on both animators, so each of them needs a state called that.
void DetectionDogController::PlayOnUnit(std::string_view state) {
  settings.segvayAnimator->Play(state);
  settings.CopAnimator->Play(state);
}

}  // namespace kestrow::SnifferDog
