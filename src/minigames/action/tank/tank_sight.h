#pragma once

#include "art/vehicles/tank.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/tank/tank_attack.h"

namespace kestrow::TankLevel {

// Physics layers. The rocket starts inside the tank's collider, so those two never touch.
inline constexpr int kTankLayer = 12;
inline constexpr int kRocketLayer = 13;
inline constexpr int kTargetLayer = 14;

/// What the scene gives the sight: the camera, the tank and its gun, and the cross hairs on the HUD.
struct TankSightSettings {
  Handle<Camera> camera;
  Handle<Tank> tank;
  Handle<TankAttack> attack;
  /// The HUD's cross hairs, on a canvas whose middle is the screen's, kept over the gun's crosshair.
  Handle<RectTransform> mark;
  Handle<Graphic> reticle;  ///< Of the cross hairs; turns red over the getaway car.
};

/// Makes the crosshair honest. The camera sits above the gun, so this finds what lies under the crosshair,
/// and turns the gun and the rocket's course to that.
class TankSight final : public Component {
 public:
  void Configure(TankSightSettings given) { settings = std::move(given); }
  TankSightSettings settings;

  bool IsOnTarget() const { return isOnTarget_; }

 private:
  void OnLateUpdate() override;

  bool isOnTarget_ = false;
};

}  // namespace kestrow::TankLevel
