#include "minigames/action/tank/tank_rocket.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::TankLevel {
namespace {

constexpr float kLongestFlight = 2;
constexpr float kGroundHeight = 0.5f;

}  // namespace

void TankRocket::Fire(Vec3 direction) {
  direction_ = direction;
  isFired_ = true;
  lifeTime_ = 0;
  settings.model->SetActive(true);
  settings.explosion->SetActive(false);
}

void TankRocket::OnPhysicsStep() {
  if (!isFired_) return;
  // A step carries it `moveSpeed` times the step's length. Its end is judged in the next one, so that what
  // lay on the way is hit first.
  Node& node = GetNode();
  if (lifeTime_ > kLongestFlight || node.Position().y < kGroundHeight) return Explode();
  lifeTime_ += Time::Delta();
  node.SetPosition(node.Position() + direction_ * settings.moveSpeed * Time::Delta());
}

void TankRocket::OnContactEnter(const Contact& contact) {
  if (!isFired_) return;
  GetNode().SetPosition(contact.point);
  Explode();
  if (contact.other.HasTag(tags::kEnemyCar)) {
    // A car tagged as the enemy that carries no damage of its own is hit, but nothing of it wears down.
    if (auto* damage = contact.other.GetNode().Get<TankDamageGetter>()) damage->TakeDamage(settings.damage);
    LevelSkeleton::Radio(RadioFeedback::Positive);
  } else if (contact.other.HasTag(tags::kCar)) {
    LevelSkeleton::Radio(RadioFeedback::Negative);
  }
}

void TankRocket::Explode() {
  isFired_ = false;
  GetNode().SetPosition(
      glm::max(GetNode().Position(), GetNode().Position() * Vec3(1, 0, 1)));  // Not under the road.
  settings.model->SetActive(false);
  settings.explosion->SetActive(true);
  SoundManager::Play(WhichSound::Explosion);
  Helper::Vibrate(VibrationType::Hard);
  settings.gameManager->ShakeCam();
}

void TankDamageGetter::Reseting() {
  currentHp_ = settings.maxHP;
  particleIndex_ = 0;
  settings.healthBar->SetValue(1);
  for (const auto& effect : settings.particles) effect->SetActive(false);
  settings.carAnimator->CrossFadeNormalized("Default", kCrossFade);
}

void TankDamageGetter::TakeDamage(float damage) {
  currentHp_ -= damage;
  settings.healthBar->SetValue(currentHp_ / settings.maxHP);
  if (particleIndex_ < std::ssize(settings.particles)) settings.particles[particleIndex_]->SetActive(true);
  ++particleIndex_;
  hit.Fire();
  if (currentHp_ <= 0) Die();
}

void TankDamageGetter::Die() {
  settings.gameManager->GameFinished();
  settings.carAnimator->CrossFadeNormalized("CarCrash", kCrossFade);
}

}  // namespace kestrow::TankLevel
