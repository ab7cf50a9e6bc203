#include "minigames/action/tank/tank_attack.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "minigames/action/tank/tank_rocket.h"

namespace kestrow::TankLevel {

void TankAttack::OnUpdate() {
  if (Pointer::WentDown()) OnMouseInputDown();
  if (Pointer::IsHeld() && isInputDown_) OnMouseInputDrag();
  if (Pointer::WentUp() && isInputDown_) OnMouseInputUp();
}

void TankAttack::OnPhysicsStep() {
  if (isInputDown_) {
    const float share = interpolationSpeed * Time::Delta();
    objectToDrag->SetLocalPosition(Lerp(objectToDrag->LocalPosition(), objectNextPos_, share));
  }
  // Not "below 1": steps that added up to exactly 1 would leave the gun unloaded for good.
  if (!IsLoaded()) FillingBar(reloadTimer_ += Time::Delta());
}

void TankAttack::OnMouseInputDown() {
  inputStartPos_ = Pointer::Position();
  objectStartPos_ = objectToDrag->LocalPosition();
  isInputDown_ = true;
}

void TankAttack::OnMouseInputDrag() {
  const Vec2 travel = (Pointer::Position() - inputStartPos_) * Vec2(-1, 1) - (most - least);
  objectNextPos_ = {glm::clamp(objectStartPos_ + travel / interpolationDivider, least, most), -kAimDepth};
}

void TankAttack::OnMouseInputUp() {
  isInputDown_ = false;
  if (IsLoaded()) FireRocket();
}

void TankAttack::FireRocket() {
  const Vec3 direction = CalculateDirection();
  rocket->GetNode().SetPosition(muzzle->Position()).LookAt(muzzle->Position() + direction).SetActive(true);
  rocket->Fire(direction);
  reloadTimer_ = 0;
  SoundManager::Play(WhichSound::Rocket);
  fired.Fire();
}

Vec3 TankAttack::CalculateDirection() const {
  return Normalized(rocketTarget->Position() - crosshair->Position());
}

void TankAttack::FillingBar(float value) {
  if (value >= 1 || value <= 0.1f) fillBar->GetNode().SetActive(value < 1);
  const float share = Clamp01(value);
  fillBar->color = {1 - share, share, 0, 1};
  fillBar->fillAmount = share;
}

}  // namespace kestrow::TankLevel
