#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

class TankRocket;

/// Aiming and firing: a drag moves the crosshair, and letting go fires if the gun has reloaded.
class TankAttack final : public Component, public IResetable {
 public:
  /// Carries the crosshair. Its x runs against the drag, so its parent should face the camera.
  Handle<Node> objectToDrag;
  Vec2 least, most;                ///< The local limits of `objectToDrag`.
  float interpolationDivider = 1;  ///< Screen units of drag for one local unit.
  float interpolationSpeed = 1;    ///< How fast it follows, per second.
  /// The rocket leaves the muzzle in the direction that leads from the first of these to the second.
  Handle<Node> crosshair, rocketTarget;
  Handle<Node> muzzle;
  Handle<TankRocket> rocket;  ///< The only one: a shot takes it from wherever it is.
  Handle<SpriteRenderer> fillBar;

  Event<> fired;

  bool IsLoaded() const { return reloadTimer_ > 1; }
  void Reseting() override { FillingBar(1); }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnMouseInputDown();
  void OnMouseInputDrag();
  void OnMouseInputUp();
  void FireRocket();
  Vec3 CalculateDirection() const;
  void FillingBar(float value);

  bool isInputDown_ = false;
  Vec2 inputStartPos_;
  Vec2 objectStartPos_;
  Vec3 objectNextPos_;
  float reloadTimer_ = 0;
};

/// How far in front of its parent's back `objectToDrag` slides.
inline constexpr float kAimDepth = 9;

}  // namespace kestrow::TankLevel
