#include "minigames/action/tank/tank_traffic.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow::TankLevel {
namespace {

constexpr float kHeadStart = 10;

}  // namespace

void TankCarPathFollower::Reseting() {
  distanceTravelled_ = 0;
  canMove_ = !isCop;
  path->Place(GetNode(), 0);
}

void TankCarPathFollower::OnUpdate() {
  if (isCop && !canMove_ && enemyCar->GetDistance() > kHeadStart) {
    SoundManager::Play(WhichSound::Siren);
    canMove_ = true;
  }
  if (!canMove_ || !gameManager->IsThatState(TankState::None)) return;
  distanceTravelled_ += speed * Time::Delta();
  path->Place(GetNode(), distanceTravelled_);
}

void TankCarPathFollower::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kFinish)) gameManager->GameFailed();
}

void ConstantMove::Reseting() {
  if (!startPos_) startPos_ = GetNode().Position();
  GetNode().SetPosition(*startPos_);
  canMove_ = isStart;
  isHitted_ = false;
  animator->CrossFadeNormalized("Default", kCrossFade);
}

void ConstantMove::OnUpdate() {
  if (!canMove_ || !manager->IsThatState(TankState::None)) return;
  Node& car = GetNode();
  car.SetPosition(car.Position() + car.Forward() * speed * Time::Delta());
}

void ConstantMove::OnContactEnter(const Contact& contact) {
  if (isHitted_) return;
  if (contact.other.HasTag(tags::kMissile)) KnockAside(isLeft ? "RocketHitL" : "RocketHitR");
  if (contact.other.HasTag(tags::kPlayer)) KnockAside(isLeft ? "TankHitL" : "TankHitR");
}

void ConstantMove::KnockAside(std::string_view state) {
  animator->CrossFadeNormalized(state, kCrossFade);
  canMove_ = false;
  isHitted_ = true;
}

void TankMovementTrigger::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kEnemyCar)) return;
  for (const auto& car : group) car->StartMovement();
}

}  // namespace kestrow::TankLevel
