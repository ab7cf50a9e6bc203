#pragma once

#include <array>
#include <vector>

#include "core/util/motion/drag_movement.h"
#include "core/util/scene/resetable.h"
#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "minigames/action/car_rush/rush_game_manager.h"

namespace kestrow::RushLevel2 {

/// A local pose to go back to, its rotation in degrees.
struct TransformResets {
  Vec3 pos;
  Vec3 rot;
};

struct PlayerCarSettings {
  float interpolationDivider = 1;         ///< Screen units of drag for one unit across the road.
  float interpolationSpeed = 1;           ///< How fast the carrier follows the finger, a second.
  float returnNormalTime = 1;             ///< How fast it turns back straight once let go, a second.
  float rotationInterpolationAmount = 1;  ///< How fast it turns towards its heading, a second.
  float turnForwardAmount = 1.5f;         ///< How far ahead it looks for its heading.
  float xMin = 0, xMax = 0;               ///< The carrier's lane limits, across the road.
  float accelerationSpeed = 1;            ///< A hold reaches the top speed in 1 / this seconds.
  /// The local poses of the root, its first child and that one's first child.
  std::array<TransformResets, 3> resetTrans;
  std::vector<Handle<Node>> camFollowTargets;  ///< By police car.
  std::vector<Handle<Node>> cars;              ///< One model each, in the inventory's order.
  Handle<VirtualCamera> cam;
  Handle<RushGameManager> gameManager;
  Handle<Node> objectToDrag;     ///< The carrier that moves across the road.
  Handle<Animator> carAnimator;  ///< Optional: held still while the car is put back.
};

/// The player's police car: it drives on at its speed, which a hold raises towards the top, and a drag across
/// the screen moves it across the road, leaning into the move. The chase zone takes its speed over.
class PlayerCarController final : public Component, public IResetable {
 public:
  explicit PlayerCarController(PlayerCarSettings given) : settings(std::move(given)) {}

  PlayerCarSettings settings;

  void Reseting() override;
  /// Eases the speed to the fleeing car's, in a physics step.
  void ForceSetSpeed();
  /// Puts the speed at once where `ForceSetSpeed` eases it, in units a second.
  void SetSpeed(float speed) { moveSpeed_ = speed; }
  /// Caught: it brakes, and heeds no finger.
  void ChaseEnded();
  /// Once the fleeing car has been in the zone, a hold no longer speeds it up.
  void SetIsChasing(bool chasing) { isChasing_ = chasing; }
  bool isChasing() const { return isChasing_; }
  float moveSpeed() const { return moveSpeed_; }  ///< Units a second.
  /// The car shown, by the player's choice.
  Node& SelectedCar() const { return *selectedCarTransform_; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnMouseInputDown();
  void OnMouseInputUp();
  void Acceleration(float targetSpeed);
  void SetObjectRotation();
  void TiltCar();
  void UnTiltCar();
  void CheckChaseEnded();
  void RadioCall();
  bool IsIdle() const;

  float accelerationTimer_ = 0;  ///< 0 to 1, through the present hold's approach to the top speed.
  float moveSpeed_ = 0;
  bool isInputDown_ = false;
  bool chaseEnded_ = false;
  bool isChasing_ = false;
  bool wheelAnimate_ = false;
  bool isUnTilt_ = true;
  struct CameraPose {
    Vec3 position;
    Quat rotation;
  };
  std::optional<CameraPose> camStart_;
  Handle<Node> selectedCarTransform_;
  DragMovement steering_;
};

}  // namespace kestrow::RushLevel2
