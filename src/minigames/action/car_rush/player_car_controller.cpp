/*
 * Turns presses and drags into the police car's motion. Frame updates read the pointer and raise
 * the speed; physics steps then move the root along the road, shift and turn the carrier across
 * it, and lean the shown model. The speed is shared: a hold, the chase zone and the brake after a
 * capture all write it, and flags decide which of them may. A reset must come first, as it picks
 * the model that the rest works on.
 */
#include "minigames/action/car_rush/player_car_controller.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/util/math/remap.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr float kCrossFade = 0.1f;
constexpr float kBrake = 33;        ///< Units a second squared, once caught.
constexpr float kRadioEvery = 300;  ///< Units of road between the dispatch's calls.
/// "Stay on him!", "Don't let him get away!", "Keep him in sight!"
constexpr int kChaseCalls[] = {29401, 29402, 29403};
constexpr float kLeanFollow = 0.2f, kLeanRoll = 60, kLeanPitch = -5;
constexpr float kSettleRoll = 5, kSettleSeconds = 0.1f;

Quat FromDegrees(Vec3 euler) { return FromEuler(euler); }

/// -180 to 180, as a lean reads.
float Signed(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

void PlayerCarController::Reseting() {
  PlayerCarSettings& s = settings;
  Node& camera = s.cam->GetNode();
  // Taken at the first reset only, before the camera has followed anything.
  if (!camStart_) camStart_ = CameraPose{camera.Position(), camera.Rotation()};
  const int chosen = ChosenPoliceCar(std::ssize(s.cars));
  selectedCarTransform_ = s.cars.at(chosen);

  // Off while the poses below are written, so that the animator cannot write over them.
  if (s.carAnimator) s.carAnimator->SetEnabled(false);
  isChasing_ = wheelAnimate_ = isInputDown_ = chaseEnded_ = false;
  accelerationTimer_ = 0;
  moveSpeed_ = 0;

  s.cam->SetEnabled(false);
  camera.SetPosition(camStart_->position);
  camera.SetRotation(camStart_->rotation);
  s.cam->SetEnabled(true);
  // With fewer targets than cars, a car without its own uses the first; an empty list throws.
  s.cam->follow = s.cam->lookAt = s.camFollowTargets.at(EntryOrFirst(chosen, std::ssize(s.camFollowTargets)));

  for (int i = 0; i < std::ssize(s.cars); ++i) s.cars[i]->SetActive(i == chosen);

  Node& root = GetNode();
  Node& first = root.Child(0);
  Node& second = first.Child(0);
  // The hierarchy must be at least this deep, and the reset poses follow the same order, from the
  // outside in.
  const std::array<Node*, 3> carriers{&root, &first, &second};
  for (int i = 0; i < 3; ++i) {
    carriers[i]->SetLocalPosition(s.resetTrans[i].pos);
    carriers[i]->SetLocalRotation(FromDegrees(s.resetTrans[i].rot));
  }
  // Counts as upright, so no settling roll plays until the car has leaned again.
  isUnTilt_ = true;
  if (s.carAnimator) s.carAnimator->SetEnabled(true);
  if (auto* wheels = SelectedCar().Child(0).Find<Animator>()) wheels->CrossFadeNormalized("Idle", kCrossFade);
}

void PlayerCarController::ForceSetSpeed() {
  // Covers a share of the gap at each call: with a step of 0.02 the share is 0.2, so 10 goes to 12
  // and then 13.6 on the way to 20. The clamp keeps a long step from overshooting.
  moveSpeed_ += (settings.gameManager->settings.aiSpeed - moveSpeed_) * Clamp01(Time::Delta() * 10);
}

void PlayerCarController::ChaseEnded() {
  accelerationTimer_ = 0;
  // Dropped here because the frame update stops reading the pointer after a capture and would miss
  // the release; left set, the physics step would go on steering.
  isInputDown_ = false;
  chaseEnded_ = true;
}

bool PlayerCarController::IsIdle() const {
  const RushGameManager& game = *settings.gameManager;
  return game.IsThatState(RushLevelEnum::Failed) || game.IsThatState(RushLevelEnum::Wait);
}

void PlayerCarController::OnUpdate() {
  if (IsIdle() || chaseEnded_) return;
  if (Pointer::WentDown()) OnMouseInputDown();
  // A press made while the game was idle never set the flag, so holding on into play does nothing
  // until the next press.
  if (Pointer::IsHeld() && isInputDown_) steering_.OnMouseInputDrag();
  if (Pointer::WentUp()) {
    OnMouseInputUp();
  } else if (isInputDown_) {
    Acceleration(settings.gameManager->settings.maxSpeed);
  }
}

void PlayerCarController::OnMouseInputDown() {
  // The wheels start with the first press after a reset and are not stopped by a release.
  if (!std::exchange(wheelAnimate_, true)) {
    if (auto* wheels = SelectedCar().Child(0).Find<Animator>())
      wheels->CrossFadeNormalized("WheelAnimation", kCrossFade);
  }
  // Each press begins its approach anew, from whatever speed the car has by then.
  accelerationTimer_ = 0;
  const PlayerCarSettings& s = settings;
  steering_.OnMouseInputDown(
      s.objectToDrag,
      DragMovement::AcrossTheRoad(s.xMin, s.xMax, s.interpolationDivider, s.interpolationSpeed));
  isInputDown_ = true;
}

void PlayerCarController::OnMouseInputUp() {
  if (!isInputDown_) return;
  accelerationTimer_ = 0;
  isInputDown_ = false;
}

void PlayerCarController::Acceleration(float targetSpeed) {
  if (accelerationTimer_ >= 1 || isChasing_) return;
  // By the length of a physics step, although once a frame.
  accelerationTimer_ += Time::PhysicsStep() * settings.accelerationSpeed;
  // The share grows with the timer, so the speed climbs gently at first, and the last call, with
  // the share at 1, lands on the target.
  moveSpeed_ += (targetSpeed - moveSpeed_) * Clamp01(accelerationTimer_);
}

void PlayerCarController::OnPhysicsStep() {
  if (IsIdle()) return;
  const float step = Time::Delta();
  // Before the move below, so that the braked speed already applies in this step.
  CheckChaseEnded();
  RadioCall();
  Node& carrier = *settings.objectToDrag;
  if (isInputDown_) {
    steering_.PhysicsStepObjectTransform();
    SetObjectRotation();
  } else {
    // Let go, the carrier turns straight but stays where it is across the road.
    carrier.SetLocalRotation(Slerp(carrier.LocalRotation(), Quat(), settings.returnNormalTime * step));
  }
  Node& root = GetNode();
  root.SetLocalPosition(root.LocalPosition() + kForward * moveSpeed_ * step);
}

// Dispatch calls out each 300 units of the road, for as long as the car stays within a unit past the mark: a
// step or a few in a row at a chase's speeds. Its line urges the chase on, one line for each mark: the
// radio's lines of praise came as the player ran into traffic.
void PlayerCarController::RadioCall() {
  const float z = GetNode().LocalPosition().z;
  const float past = std::fmod(z, kRadioEvery);
  // Leaves out a car standing exactly at 0, and negative positions, which would give a negative
  // index. At 600.5 the mark is 2, which picks the third line; at 900.5 it is 3, which wraps round
  // to the first.
  if (past <= 0 || past >= 1) return;
  const int mark = static_cast<int>(z / kRadioEvery);
  LevelSkeleton::RadioLine(kChaseCalls[mark % std::ssize(kChaseCalls)], RadioFeedback::Positive);
}

void PlayerCarController::CheckChaseEnded() {
  if (!chaseEnded_) return;
  moveSpeed_ = std::clamp(moveSpeed_ - kBrake * Time::Delta(), 0.0f, settings.gameManager->settings.maxSpeed);
}

void PlayerCarController::SetObjectRotation() {
  Node& carrier = *settings.objectToDrag;
  const Vec3 heading =
      steering_.objectNextPos + kForward * settings.turnForwardAmount - carrier.LocalPosition();
  // In the carrier's parent's space, whose forward is +z.
  const Vec3 facing = Lerp(kForward, heading, Clamp01(settings.rotationInterpolationAmount * Time::Delta()));
  // A vector of almost no length has no direction to look along, so the last rotation stays.
  if (Length(facing) > 1e-4f) carrier.SetLocalRotation(LookRotation(facing));
  // With a look-ahead of 1.5 and no gap along the road, half a unit is there already, so the lean
  // starts at about 0.87 units sideways.
  if (Distance(kForward, heading) > 1)
    TiltCar();
  else
    UnTiltCar();
}

void PlayerCarController::TiltCar() {
  isUnTilt_ = false;
  Node& model = SelectedCar();
  const float roll = kLeanRoll * MHelper::TrimValue(steering_.Travel().x, -80, 80, 2, -2);
  const float pitch = kLeanPitch * Clamp01(moveSpeed_ / settings.gameManager->settings.maxSpeed);
  // The model's own yaw is kept; only pitch and roll are driven here. Each step closes a fifth of
  // what is left of the lean.
  const float yaw = ToEuler(model.LocalRotation()).y;
  model.SetLocalRotation(Slerp(model.LocalRotation(), FromDegrees({pitch, yaw, roll}), kLeanFollow));
}

void PlayerCarController::UnTiltCar() {
  // Called in every step without a lean, yet the tween may start only once after each one.
  if (std::exchange(isUnTilt_, true)) return;
  Node& model = SelectedCar();
  const Vec3 euler = ToEuler(model.LocalRotation());
  // It rolls a little past upright, away from the lean, and back.
  const float counter = Signed(euler.z) < 0 ? kSettleRoll : -kSettleRoll;
  tween::RotateLocal(model, {euler.x, euler.y, counter}, kSettleSeconds)
      .SetEase(Ease::InCirc)
      .OnComplete([model = Handle(model), euler] {
        if (model) tween::RotateLocal(*model, {euler.x, euler.y, 0}, kSettleSeconds).SetEase(Ease::InCirc);
      });
}

}  // namespace kestrow::RushLevel2
