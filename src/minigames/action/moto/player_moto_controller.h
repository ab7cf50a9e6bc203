#pragma once

#include <vector>

#include "core/util/motion/drag_movement.h"
#include "minigames/action/moto/moto_level_manager.h"
#include "minigames/action/moto/rider_seats.h"

namespace kestrow::MotoLevel {

/// The carriers of the bike, each a child of the one before: the bike's root moves along +z, `objectToDrag`
/// slides across the road and turns towards where it goes, `rotationObject` leans, and beside the frame
/// (`body`) the handlebar (`gidon`) turns into the lean.
struct PlayerMotoSettings {
  float motoRotationValue = 8;  ///< Degrees of lean for each unit of lateral gap.
  float motoRotationSpeed = 6;  ///< How fast the lean and the handlebar follow, per second.
  /// The rate of speeding up, and of slowing down near the suspect, per second: quick enough that a bike that
  /// comes up on him at full speed has slowed some four units behind him.
  float accelerationTime = 2;
  Vec3 copsPos;                           ///< Of the riders' seat, in the leaning body.
  float interpolationDivider = 120;       ///< Screen units of drag for one unit across the road.
  float interpolationSpeed = 8;           ///< How fast the carrier follows the finger, per second.
  float returnNormalTime = 4;             ///< How fast it turns straight again once let go, per second.
  float rotationInterpolationAmount = 8;  ///< How fast it turns towards where it goes, per second.
  float turnForwardAmount = 1.5f;         ///< Look-ahead of that heading: the more, the less it turns.
  float minSpeed = 20, maxSpeed = 30;     ///< Units a second, before the level's acceleration.
  float xMin = -4.5f, xMax = 4.5f;        ///< Across the road, in the bike's space.

  Handle<MotoLevelManager> gameManager;
  Handle<Node> objectToDrag, rotationObject, body, gidon;
  Handle<Node> enemy;         ///< The fleeing bike.
  Handle<Node> cops;          ///< The seat that the riders sit on.
  Handle<RiderSeats> riders;  ///< One for each officer, in the inventory's order.
  Handle<Node> reelParent;    ///< Where a rider sits; a crash takes the rider away from it.
};

/// The player's police bike. It rides at its own speed times the level's acceleration, slides across the
/// road as the finger drags, leans into the lane change, and speeds up only while held and far from the
/// suspect; close to him it eases back to its least speed.
class PlayerMotoController final : public Component, public IResetable {
 public:
  PlayerMotoSettings settings;
  void Configure(PlayerMotoSettings given) { settings = std::move(given); }

  void Reseting() override;
  /// Puts the rider back on the seat, whole, and hides him, as the level closes.
  void StopCurrent();
  /// The carrier in the middle of its lane, straight.
  void Resetter();

  /// The catch zone holds the suspect: no speeding up while set.
  void SetIsChasing(bool chasing) { isChasing_ = chasing; }
  bool isChasing() const { return isChasing_; }
  float MoveSpeed() const { return moveSpeed_; }
  Node& ActiveModel() const { return *activeModel_; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnMouseInputDown();
  void OnMouseInputDrag();
  void OnMouseInputUp();
  void Acceleration(float target);
  void LockMoveSpeedToEnemy();
  void CheckRadioFeedback();
  void SetObjectRotation();
  void ReturnStraight(float step);

  Handle<Node> activeModel_;
  float accelerationTimer_ = 0;
  float moveSpeed_ = 0;
  bool isChasing_ = false;
  bool isInputDown_ = false;
  float distance_ = 0;  ///< Squared, to the suspect.
  DragMovement steering_;
};

}  // namespace kestrow::MotoLevel
