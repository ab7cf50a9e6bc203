#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// Turns a drag of the pointer into a bounded target on two local axes of a node, and eases the node
/// towards it. The target is where the node was at the press plus the pointer's travel since. It is every
/// drag of the game: the search hands, the street patrol's camera, the plates' beam, the pull-over's radar,
/// and the steering of the chases (`AcrossTheRoad`) and of the tank's sight, and the arrest tools.
///
/// Not a component: its owner calls MyUpdate every frame and MyPhysicsStep every physics step, or the single
/// steps where it has conditions of its own.
class DragMovement {
 public:
  /// The axis that horizontal motion drives, then the one that vertical motion drives.
  enum class MovementType { XY, XZ, YZ, YX, ZX, ZY };

  struct Options {
    float xMin = 0, xMax = 0;        ///< Local bounds of the horizontally driven axis.
    float yMin = 0, yMax = 0;        ///< And of the vertically driven one.
    float interpolationDivider = 1;  ///< Screen units for one local unit.
    float interpolationSpeed = 1;    ///< Rate of easing, per second.
    MovementType movementType = MovementType::XY;
    bool isNegatedX = false;
    bool isNegatedY = false;
    bool isRotating = false;              ///< Turns the node towards its motion.
    float turnForwardAmount = 1.5f;       ///< The more, the less it turns.
    float turnRotationInterpolation = 5;  ///< Per second.
    /// Off: the vertically driven axis keeps its value, for a drag across one axis only.
    bool drivesVertical = true;
    /// The chases' steering: the width of each range comes off the pointer's travel before the division, so
    /// that a press that does not move drifts a little towards the low end.
    bool rangeOffTravel = false;
    /// Screen units for one local unit of the vertically driven axis, where they are not
    /// `interpolationDivider`'s: a box crossed by the same drag each way.
    float verticalDivider = 0;
    /// Each easing goes `interpolationSpeed` fixed steps of the way, however long the frame: for an owner
    /// that eases once a frame and, like the arrest tools, counts frames.
    bool easesByTheStep = false;
    /// Local units a second by which the target creeps on, the way that the finger last went, while the
    /// finger is held still: a hand that is not quite steady, as the pull-over's radar. 0 for none; the
    /// bounds hold.
    float creepWhenStill = 0;
  };

  /// A chase's steering: the local x across the road between `xMin` and `xMax`, eased at `speed` a second,
  /// a unit for each `divider` screen units of drag.
  static Options AcrossTheRoad(float xMin, float xMax, float divider, float speed) {
    return {.xMin = xMin,
            .xMax = xMax,
            .interpolationDivider = divider,
            .interpolationSpeed = speed,
            .drivesVertical = false,
            .rangeOffTravel = true};
  }

  DragMovement() = default;

  DragMovement(Handle<Node> dragObject, const Options& dragOptions)
      : objectToDrag(dragObject), options(dragOptions) {}

  Handle<Node> objectToDrag;
  Options options;
  /// Suspends input and motion. A drag in progress stays so until a release is seen with the lock off.
  bool isInputLocked = false;
  Vec3 objectNextPos;  ///< The local target; kept between drags.

  void MyUpdate();
  void MyPhysicsStep();
  bool IsInputDown() const { return isInputDown_; }
  bool GetInputDown() const { return isInputDown_; }
  /// The last drag's travel in local units, before the start position and the bounds: how hard the finger
  /// pulls, which a steering leans by.
  Vec2 Travel() const { return travel_; }

  // The single steps, for an owner with conditions of its own.
  void OnMouseInputDown();
  /// A press that drags `node` by `given`: an owner's settings as they stand at the press, never a copy kept
  /// from before.
  void OnMouseInputDown(Handle<Node> node, const Options& given) {
    objectToDrag = node;
    options = given;
    OnMouseInputDown();
  }
  /// A new target from the pointer; with `creepWhenStill`, one that creeps while the pointer has not moved
  /// since the last call.
  void OnMouseInputDrag();
  void OnMouseInputUp() { isInputDown_ = false; }
  void PhysicsStepObjectTransform();
  void SetObjectRotation();
  /// One frame of easing towards a world rotation.
  void SetRotation(Quat newRotation);

 private:
  /// One axis's target, as it creeps: `last` is the target that the pointer gave at the last call.
  float Creep(float target, float travel, float& last, float& crept) const;

  Vec3 objectStartPos_;
  Vec2 inputStartPos_;
  Vec2 travel_;
  Vec2 lastTarget_, crept_;  ///< Kept across drags, as the creep goes on from where it was.
  bool isInputDown_ = false;
};

}  // namespace kestrow
