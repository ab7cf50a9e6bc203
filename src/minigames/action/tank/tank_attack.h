#pragma once

#include "core/util/motion/drag_movement.h"
#include "engine/ui/graphic.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

class TankRocket;

/// What the scene gives the gun, once it has made the crosshair, the rocket and the muzzle.
struct TankAttackSettings {
  /// Slides across a pane that faces the camera, `kAimDepth` in front of it; its x runs against the drag.
  Handle<Node> crosshair;
  Vec2 least, most;                ///< The crosshair's local limits on the pane.
  float interpolationDivider = 1;  ///< Screen units of drag for one local unit.
  float interpolationSpeed = 1;    ///< How fast the crosshair follows, a share a second.
  /// The rocket leaves the muzzle in the direction that leads from the crosshair to this, which the sight
  /// moves.
  Handle<Node> rocketTarget;
  Handle<Node> muzzle;
  Handle<TankRocket> rocket;  ///< The only one: a shot takes it from wherever it is.
  Handle<Graphic> fillBar;    ///< The reload ring round the HUD's cross hairs, red to green as it fills.
};

/// Aiming and firing: a drag moves the crosshair, and letting go fires if the gun has reloaded.
class TankAttack final : public Component, public IResetable {
 public:
  void Configure(TankAttackSettings given) { settings = std::move(given); }
  TankAttackSettings settings;

  Event<> fired;

  bool IsLoaded() const { return reloadTimer_ > 1; }
  void Reseting() override { FillingBar(1); }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnMouseInputDown();
  void OnMouseInputUp();
  void FireRocket();
  Vec3 CalculateDirection() const;
  void FillingBar(float value);

  /// Both axes, against the drag across, with the chases' sliver of the range off each drag.
  DragMovement aim_;
  float reloadTimer_ = 0;
};

/// How far in front of the camera the crosshair slides.
inline constexpr float kAimDepth = 9;

}  // namespace kestrow::TankLevel
