#include "minigames/action/moto/moto_chase_parts.h"

#include <cmath>

#include <fmt/core.h>

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "minigames/action/moto/player_moto_controller.h"
#include "minigames/common/chosen.h"

namespace kestrow::MotoLevel {
namespace {

constexpr float kCrashForce = 1000;
constexpr float kBlastBehind = 2, kBlastRadius = 3;
constexpr float kShoveHeight = 1.1f;  ///< About the bars.

}  // namespace

void MotoPathFollower::Reseting() {
  distanceTravelled_ = 0;
  canMove_ = true;
  settings.charModel->SetParent(*settings.reelParent, Keep::LocalPose);
  settings.charModel->SetLocalPose({});
  const MotoLevelManager& level = *settings.gameManager;
  ApplyPose(GetNode(), level.Pose(pose::kSuspectBike));
  ApplyPose(*settings.lean, level.Pose(pose::kSuspectBike + 1));
  ApplyPose(*settings.frame, level.Pose(pose::kSuspectBike + 2));
  ApplyPose(*settings.handlebar, level.Pose(pose::kSuspectBike + 3));
  if (!hipsPose_) {
    hipsPose_ =
        Pose{.position = settings.playerHips->LocalPosition(), .euler = settings.playerHips->LocalEuler()};
  }
  settings.playerHips->SetLocalPose(*hipsPose_);
}

void MotoPathFollower::OnPhysicsStep() {
  const MotoLevelManager& level = *settings.gameManager;
  if (!canMove_ || level.IsThatState(MotoState::Wait) || level.IsThatState(MotoState::Win)) return;
  distanceTravelled_ += settings.speed * Time::Delta() * level.Acceleration();
  settings.path->Place(GetNode(), distanceTravelled_);
}

void MotoChaser::Reseting() {
  catchTimer_ = 0;
  settings.fillBar->SetValue(0);
  settings.fillValue->SetText("0/100");
  settings.catchUI->SetActive(false);
  settings.suspectUI->SetActive(true);
}

void MotoChaser::OnTriggerEnter(Collider& /*other*/) {
  settings.controller->SetIsChasing(true);
  settings.catchUI->SetActive(true);
  settings.suspectUI->SetActive(false);
}

void MotoChaser::OnTriggerStay(Collider& /*other*/) {
  if (!settings.manager->IsThatState(MotoState::Play)) return;
  if (catchTimer_ >= settings.catchValue) {
    settings.manager->GameFinished();
    return;
  }
  catchTimer_ = std::clamp(catchTimer_ + Time::Delta() * settings.catchSpeed, 0.0f, settings.catchValue);
  settings.fillBar->SetValue(Progress());
  // Counted down, not rounded, and the step that fills the bar catches him: 100/100 never shows while he
  // rides on, where he could slip out of reach between the full bar and the next step.
  settings.fillValue->SetText(fmt::format("{}/100", static_cast<int>(std::floor(100 * Progress()))));
  if (catchTimer_ >= settings.catchValue) settings.manager->GameFinished();
}

void MotoChaser::OnTriggerExit(Collider& /*other*/) {
  settings.controller->SetIsChasing(false);
  settings.catchUI->SetActive(false);
}

void MotoCrash::Reseting() {
  shove_ = settings.shove;
  settings.crashCollider->SetEnabled(true);
  settings.wreckCollider->SetEnabled(false);
  settings.riders->ForEachBuilt([](const Rider& rider) {
    rider.animator->SetEnabled(true);
    rider.ragdoll->ResetRagdoll();
    rider.ragdoll->ChangeRagdoll(false);
    rider.SetLimbsSolid(false);
  });
  RigidBody& motor = *settings.motor;
  motor.useGravity = false;
  motor.SetFrozen(true);
}

void MotoCrash::OnContactEnter(const Contact& contact) {
  if (!settings.manager->IsThatState(MotoState::Play) || !contact.other.HasTag(tags::kCar)) return;
  const float carSide = contact.other.GetNode().Position().x - settings.crashCollider->GetNode().Position().x;
  if (carSide * shove_.x > 0) shove_.x = -shove_.x;
  settings.manager->GameFailed();
  Crash(kCrashForce);
}

int MotoCrash::RiderIndex() const { return settings.isPolice ? ChosenOfficer(settings.riders->Count()) : 0; }

void MotoCrash::Crash(float force) {
  settings.crashCollider->SetEnabled(false);
  settings.wreckCollider->SetEnabled(true);
  if (settings.isPolice) SoundManager::Play(WhichSound::CarCrash);
  const int index = RiderIndex();
  const Rider& rider = settings.riders->RiderIn(index);
  rider.animator->SetEnabled(false);
  settings.riders->Seat(index).SetParent(nullptr);
  rider.SetLimbsSolid(true);
  rider.ragdoll->ChangeRagdoll(true, force);

  RigidBody& motor = *settings.motor;
  motor.useGravity = true;
  motor.SetFrozen(false);
  // About the bike that shows: the police bike's slides across the road from its root, which stays in the
  // road's middle, and a blow about the root missed a bike in an outer lane, which stood on upright.
  const Vec3 bike = settings.crashCollider->GetNode().Position();
  motor.AddImpulseAt(shove_, bike + kUp * kShoveHeight);
  // A blow rather than a push for one step, which would not stir a bike of this mass.
  motor.AddExplosionImpulse(settings.motorForce, bike - kForward * kBlastBehind, kBlastRadius);
  crashed.Fire();
}

Vec3 MotoCrash::RiderPosition() const {
  const Rider& rider = settings.riders->RiderIn(RiderIndex());
  Vec3 sum;
  for (const Handle<Collider>& limb : rider.limbs) sum += limb->GetNode().Position();
  return rider.limbs.empty() ? GetNode().Position() : sum / static_cast<float>(rider.limbs.size());
}

void MotoFinish::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kFinish)) manager->GameFailed();
}

void MotoFinishUI::OnPhysicsStep() {
  settings.fillbar->SetValue(settings.enemy->GetDistance() / settings.endValue);
}

}  // namespace kestrow::MotoLevel
