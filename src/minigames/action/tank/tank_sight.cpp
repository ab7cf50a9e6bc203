#include "minigames/action/tank/tank_sight.h"

#include "art/model/palette.h"
#include "engine/physics/physics.h"
#include "minigames/common/level_hud.h"

namespace kestrow::TankLevel {
namespace {

constexpr float kRange = 70;
/// A rocket that sinks below half a unit bursts on the road, so it is aimed no lower at a car.
constexpr float kLowestOnACar = 0.9f;

}  // namespace

void TankSight::OnLateUpdate() {
  const TankSightSettings& s = settings;
  TankAttack& attack = *s.attack;
  const Vec3 eye = s.camera->GetNode().Position(), crosshair = attack.settings.crosshair->Position();
  const Vec3 direction = Normalized(crosshair - eye);
  const float reach = direction.y < 0 ? std::min(eye.y / -direction.y, kRange) : kRange;
  const auto hit = Physics::Raycast({eye, direction}, {.maxDistance = reach, .layers = MaskOf(kTargetLayer)});
  Vec3 aim = hit ? hit->point : eye + direction * reach;
  if (hit) aim.y = std::max(aim.y, kLowestOnACar);

  s.tank->AimAt(aim);
  attack.settings.rocketTarget->SetPosition(crosshair + aim - attack.settings.muzzle->Position());
  isOnTarget_ = hit && hit->collider->HasTag(tags::kEnemyCar);
  s.mark->SetAnchoredPosition(HudPointOf(*s.camera, crosshair));
  s.reticle->color = isOnTarget_ ? palette::kRed : palette::kSnow;
}

}  // namespace kestrow::TankLevel
