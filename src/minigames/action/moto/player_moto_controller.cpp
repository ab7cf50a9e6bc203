#include "minigames/action/moto/player_moto_controller.h"

#include <cmath>

#include "core/util/math/vectors.h"
#include "core/util/motion/ragdoll_controller.h"
#include "core/util/scene/activation.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "minigames/common/chosen.h"

namespace kestrow::MotoLevel {
namespace {

constexpr float kFarFromSuspect = 35, kCloseToSuspect = 30;  ///< Squared units.
constexpr float kMostLean = 30;
constexpr float kHandlebarPitch = -27;
constexpr float kRadioEvery = 500;  ///< Units of road.
const Vec3 kResetterPosition{0, 0.247f, 0};

}  // namespace

void PlayerMotoController::Reseting() {
  RiderSeats& riders = *settings.riders;
  const int chosen = ChosenOfficer(riders.Count());
  riders.RiderIn(chosen);
  activeModel_ = riders.Seat(chosen);
  SenkHelper::OpenOne(riders.Seats(), chosen);
  isChasing_ = false;
  accelerationTimer_ = moveSpeed_ = 0;
  isInputDown_ = false;
  activeModel_->SetParent(*settings.reelParent, Keep::LocalPose);

  const MotoLevelManager& level = *settings.gameManager;
  ApplyPose(GetNode(), level.Pose(pose::kPlayerBike));
  ApplyPose(*settings.objectToDrag, level.Pose(pose::kPlayerBike + 1));
  ApplyPose(*settings.rotationObject, level.Pose(pose::kPlayerBike + 2));
  settings.body->SetLocalPose({});
  ApplyPose(*settings.gidon, level.Pose(pose::kPlayerBike + 3));

  settings.cops->SetLocalPosition(settings.copsPos);
  for (const Handle<Node>& seat : riders.Seats()) seat->SetLocalPose({});
  moveSpeed_ = settings.minSpeed;
}

void PlayerMotoController::StopCurrent() {
  activeModel_->SetParent(*settings.reelParent, Keep::LocalPose);
  activeModel_->SetLocalPose({});
  // The ragdoll is the rider's, on the figure below the seat.
  if (auto* ragdoll = activeModel_->Find<RagdollController>(Among::All)) ragdoll->ResetRagdoll();
  activeModel_->SetActive(false);
}

void PlayerMotoController::Resetter() {
  settings.objectToDrag->SetLocalPosition(kResetterPosition).SetLocalRotation(Upright());
  steering_.objectNextPos = kResetterPosition;
}

void PlayerMotoController::OnUpdate() {
  if (!settings.gameManager->IsThatState(MotoState::Play)) return;
  if (Pointer::WentDown()) OnMouseInputDown();
  if (Pointer::IsHeld() && isInputDown_) OnMouseInputDrag();
  if (Pointer::WentUp() && isInputDown_) OnMouseInputUp();
}

void PlayerMotoController::OnMouseInputDown() {
  accelerationTimer_ = 0;
  const PlayerMotoSettings& s = settings;
  steering_.OnMouseInputDown(
      s.objectToDrag,
      DragMovement::AcrossTheRoad(s.xMin, s.xMax, s.interpolationDivider, s.interpolationSpeed));
  isInputDown_ = true;
}

void PlayerMotoController::OnMouseInputDrag() {
  steering_.OnMouseInputDrag();
  if (distance_ > kFarFromSuspect) Acceleration(settings.maxSpeed);
}

void PlayerMotoController::OnMouseInputUp() {
  isInputDown_ = false;
  accelerationTimer_ = 0;
}

void PlayerMotoController::Acceleration(float target) {
  if (accelerationTimer_ < 1 && !isChasing_) {
    // The physics step, though this runs once a frame: the pull-away was tuned so, and keeps its pace.
    accelerationTimer_ += Time::PhysicsStep() * settings.accelerationTime;
    moveSpeed_ += (target - moveSpeed_) * Clamp01(accelerationTimer_);
  } else {
    accelerationTimer_ = 0;
  }
}

void PlayerMotoController::OnPhysicsStep() {
  const MotoLevelManager& level = *settings.gameManager;
  if (!level.IsThatState(MotoState::Play)) return;
  const float step = Time::Delta();
  CheckRadioFeedback();
  if (isInputDown_) {
    steering_.PhysicsStepObjectTransform();
    SetObjectRotation();
  } else {
    ReturnStraight(step);
  }
  LockMoveSpeedToEnemy();
  Node& bike = GetNode();
  bike.SetLocalPosition(bike.LocalPosition() + kForward * moveSpeed_ * level.Acceleration() * step);
}

void PlayerMotoController::ReturnStraight(float step) {
  Node& carrier = *settings.objectToDrag;
  carrier.SetLocalRotation(Slerp(carrier.LocalRotation(), Upright(), settings.returnNormalTime * step));
  const float follow = step * settings.motoRotationSpeed;
  settings.rotationObject->SetLocalRotation(
      Slerp(settings.rotationObject->LocalRotation(), Upright(), follow));
  settings.gidon->SetLocalRotation(
      Slerp(settings.gidon->LocalRotation(), FromEuler({kHandlebarPitch, 0, 0}), follow));
}

// From the bike that shows, which slides across the road: the root keeps to the road's middle, and measured
// from there a suspect in an outer lane seemed 4.5 units further off than he was, so the bike slowed only
// once it had all but reached him, and rode into him.
void PlayerMotoController::LockMoveSpeedToEnemy() {
  distance_ = SenkHelper::FakeDistance(settings.objectToDrag->Position(), settings.enemy->Position());
  if (distance_ < kCloseToSuspect) {
    moveSpeed_ += (settings.minSpeed - moveSpeed_) * Clamp01(settings.accelerationTime * Time::Delta());
  }
}

// In each step that the bike spends in the first unit past a mark, which at speed is two or three in a row.
// The bike starts a unit into the road, or it would crackle in every step as it pulled away.
void PlayerMotoController::CheckRadioFeedback() {
  const float along = std::fmod(GetNode().LocalPosition().z, kRadioEvery);
  if (along > 0 && along < 1) LevelSkeleton::Radio(RadioFeedback::Positive);
}

void PlayerMotoController::SetObjectRotation() {
  Node& carrier = *settings.objectToDrag;
  const float step = Time::Delta();
  const Vec3 heading =
      steering_.objectNextPos + kForward * settings.turnForwardAmount - carrier.LocalPosition();
  const Vec3 forward = Lerp(kForward, heading, Clamp01(settings.rotationInterpolationAmount * step));
  if (Length(forward) > 1e-5f) carrier.SetLocalRotation(LookRotation(forward));

  const float lean = std::clamp(-heading.x * settings.motoRotationValue, -kMostLean, kMostLean);
  const float follow = step * settings.motoRotationSpeed;
  settings.rotationObject->SetLocalRotation(
      Slerp(settings.rotationObject->LocalRotation(), FromEuler({0, 0, lean}), follow));
  settings.gidon->SetLocalRotation(
      Slerp(settings.gidon->LocalRotation(), FromEuler({kHandlebarPitch, -0.5f * lean, 0}), follow));
}

}  // namespace kestrow::MotoLevel
