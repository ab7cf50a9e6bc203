#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// Turns a drag of the pointer into a bounded target on two local axes of a node, and eases the node
/// towards it. The target is where the node was at the press plus the pointer's travel since.
///
/// Not a component: its owner calls MyUpdate every frame and MyPhysicsStep every physics step.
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
  };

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

  // The single steps, for an owner with conditions of its own.
  void OnMouseInputDown();
  void OnMouseInputDrag();
  void OnMouseInputUp() { isInputDown_ = false; }
  void PhysicsStepObjectTransform();
  void SetObjectRotation();
  /// One frame of easing towards a world rotation.
  void SetRotation(Quat newRotation);

 private:
  Vec3 objectStartPos_;
  Vec2 inputStartPos_;
  bool isInputDown_ = false;
};

}  // namespace kestrow
