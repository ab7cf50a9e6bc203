/*
 * Lets the player drag the crosshair and fires the rocket on release if the gun is loaded. Presses
 * are read each frame, while the crosshair's motion and the reload advance in the physics step. A
 * shot sets the reload timer to zero, and the timer drives the ring.
 */
#include "minigames/action/tank/tank_attack.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "minigames/action/tank/tank_rocket.h"

namespace kestrow::TankLevel {

void TankAttack::OnUpdate() {
  // The press is handled before the release, so a tap that begins and ends within one frame still
  // counts.
  if (Pointer::WentDown()) OnMouseInputDown();
  if (Pointer::IsHeld() && aim_.IsInputDown()) aim_.OnMouseInputDrag();
  if (Pointer::WentUp() && aim_.IsInputDown()) OnMouseInputUp();
}

void TankAttack::OnPhysicsStep() {
  if (aim_.IsInputDown()) aim_.PhysicsStepObjectTransform();
  // Not "below 1": steps that added up to exactly 1 would leave the gun unloaded for good.
  if (!IsLoaded()) FillingBar(reloadTimer_ += Time::Delta());
}

void TankAttack::OnMouseInputDown() {
  const TankAttackSettings& s = settings;
  aim_.OnMouseInputDown(s.crosshair, {.xMin = s.least.x,
                                      .xMax = s.most.x,
                                      .yMin = s.least.y,
                                      .yMax = s.most.y,
                                      .interpolationDivider = s.interpolationDivider,
                                      .interpolationSpeed = s.interpolationSpeed,
                                      .isNegatedX = true,
                                      .rangeOffTravel = true});
}

void TankAttack::OnMouseInputUp() {
  aim_.OnMouseInputUp();
  // Letting go while the gun reloads ends the aim without a shot, and nothing is queued for later.
  if (IsLoaded()) FireRocket();
}

void TankAttack::FireRocket() {
  const TankAttackSettings& s = settings;
  const Vec3 direction = CalculateDirection();
  s.rocket->GetNode()
      .SetPosition(s.muzzle->Position())
      .LookAt(s.muzzle->Position() + direction)
      .SetActive(true);
  s.rocket->Fire(direction);
  reloadTimer_ = 0;
  SoundManager::Play(WhichSound::Rocket);
  fired.Fire();
}

Vec3 TankAttack::CalculateDirection() const {
  return Normalized(settings.rocketTarget->Position() - settings.crosshair->Position());
}

void TankAttack::FillingBar(float value) {
  Graphic& bar = *settings.fillBar;
  // Visibility is set only near the two ends: 0.05 shows the ring, 0.5 leaves it as it is, and 1
  // hides it.
  if (value >= 1 || value <= 0.1f) bar.GetNode().SetActive(value < 1);
  const float share = Clamp01(value);
  // Red fades to green as it fills: a share of 0.25 gives 0.75 red and 0.25 green.
  bar.color = {1 - share, share, 0, 1};
  bar.fillAmount = share;
}

}  // namespace kestrow::TankLevel
