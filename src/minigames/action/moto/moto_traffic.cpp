/*
 * Moves the traffic, leans the suspect's bike at the bends and puts the cars back for a new run.
 * Cars follow the level's state: they stand while it waits, drive on through play and a loss, and
 * swerve on a win. Resetting is split, as ConstantForward clears the state of its swerve while
 * CarResetter restores poses.
 */
#include "minigames/action/moto/moto_traffic.h"

#include "core/util/math/remap.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow::MotoLevel {

void ConstantForward::Reseting() {
  timer_ = 0;
  rotDone_ = fixBack_ = false;
}

void ConstantForward::OnPhysicsStep() {
  const MotoLevelManager& level = *settings.gameManager;
  const float step = Time::Delta();
  if (level.IsThatState(MotoState::Play) || level.IsThatState(MotoState::Fail)) {
    Node& car = GetNode();
    car.SetPosition(car.Position() + kForward * settings.moveSpeed * level.Acceleration() * step);
  } else if (level.IsThatState(MotoState::Win)) {
    Swerve(step);
  }
}

// One timer drives both halves: it climbs to rotTime as the car turns out, then runs back to 0 as
// it straightens. Once both flags are set the car stands still until a reset.
void ConstantForward::Swerve(float step) {
  Node& car = GetNode();
  const float acceleration = settings.gameManager->Acceleration();
  if (!rotDone_) {
    timer_ += step * settings.rotSpeed;
    car.SetPosition(car.Position() + car.Forward() * settings.moveSpeed * acceleration * step);
    TurnBy(timer_);
    if (timer_ >= settings.rotTime) rotDone_ = true;
  } else if (!fixBack_) {
    timer_ -= step * settings.rotSpeed;
    // The timer scales the speed too, so the car slows to a halt as it straightens.
    car.SetPosition(car.Position() +
                    car.Forward() * timer_ * settings.fixBackMoveSpeed * acceleration * step);
    TurnBy(timer_);
    if (timer_ <= 0) fixBack_ = true;
  }
}

void ConstantForward::TurnBy(float timer) {
  // With the defaults, a timer of 0.5 gives 15 degrees, negative for a left swerve.
  const float yaw = -static_cast<float>(settings.isLeft) *
                    Helper::Remap(timer, 0, settings.rotTime, 0, settings.maxRotAngle);
  GetNode().SetRotation(FromEuler({0, yaw, 0}));
}

void EnemyRotator::Reseting() {
  rotateTimer_ = 0;
  step_ = RotationStep::None;
}

void EnemyRotator::OnTriggerEnter(Collider& other) {
  // Only the start of a lean asks for Play; one under way runs to its end even if the chase is
  // over.
  if (!other.HasTag(tags::kEnemyCar) || !settings.manager->IsThatState(MotoState::Play)) return;
  rotateTimer_ = 0;
  step_ = RotationStep::Rotate;
}

void EnemyRotator::OnUpdate() {
  Node& object = *settings.rotateObject;
  if (step_ == RotationStep::Rotate) {
    if (rotateTimer_ > settings.rotateTime) {
      rotateTimer_ = 0;
      step_ = RotationStep::FixBack;
    } else {
      rotateTimer_ += Time::Delta() * settings.speed;
      const float roll = settings.isLeft ? settings.rotationAmount : -settings.rotationAmount;
      object.SetLocalRotation(
          Slerp(object.LocalRotation(), FromEuler({0, 0, roll}), rotateTimer_ / settings.rotateTime));
    }
  }
  // Not an else: the way back starts in the same update that ends the lean.
  if (step_ == RotationStep::FixBack) {
    if (rotateTimer_ > settings.fixBackTime) {
      rotateTimer_ = 0;
      step_ = RotationStep::None;
    } else {
      rotateTimer_ += Time::Delta();
      object.SetLocalRotation(Slerp(object.LocalRotation(), Upright(), rotateTimer_ / settings.fixBackTime));
    }
  }
}

void CarResetter::Reseting() {
  for (std::size_t i = 0; i < settings.cars.size(); ++i) {
    Node& car = *settings.cars[i];
    car.SetActive(true);
    ApplyPose(car, settings.gameManager->Pose(settings.indexStart + static_cast<int>(i)));
  }
}

}  // namespace kestrow::MotoLevel
