#pragma once

#include "art/vehicles/tank.h"
#include "engine/render/camera.h"
#include "minigames/action/tank/tank_attack.h"

namespace kestrow::TankLevel {

// Physics layers. The rocket starts inside the tank's collider, so those two never touch.
inline constexpr int kTankLayer = 12;
inline constexpr int kRocketLayer = 13;
inline constexpr int kTargetLayer = 14;

/// Makes the crosshair honest. The camera sits above the gun, so this finds what lies under the crosshair,
/// and turns the gun and the rocket's course to that.
class TankSight final : public Component {
 public:
  Handle<Camera> camera;
  Handle<Tank> tank;
  Handle<TankAttack> attack;
  Handle<Drawable> reticle;  ///< Turns red over the getaway car.

  bool IsOnTarget() const { return isOnTarget_; }

 private:
  void OnLateUpdate() override;

  bool isOnTarget_ = false;
};

}  // namespace kestrow::TankLevel
