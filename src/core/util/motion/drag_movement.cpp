/*
 * Turns pointer input into a local target and eases a node towards it. A press records where the
 * node and the pointer are, each drag call computes the target afresh from those two, and a
 * physics step moves the node part of the way. `objectNextPos` carries the target from the frame's
 * update to the physics step. A press must therefore come before the first drag.
 */
#include "core/util/motion/drag_movement.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"

namespace kestrow {
namespace {

// Indices into a Vec3: 0 is x, 1 is y and 2 is z.
struct DrivenAxes {
  int horizontal, vertical;
};

/// In the order of MovementType.
constexpr std::array<DrivenAxes, 6> kDrivenAxes{{{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}}};

}  // namespace

void DragMovement::MyUpdate() {
  if (isInputLocked) return;
  if (Pointer::WentDown()) OnMouseInputDown();
  // This also runs in the frame of the press, so the target left by an earlier drag is replaced at
  // once.
  if (Pointer::IsHeld() && isInputDown_) OnMouseInputDrag();
  if (Pointer::WentUp()) OnMouseInputUp();
}

void DragMovement::MyPhysicsStep() {
  if (isInputDown_ && !isInputLocked) PhysicsStepObjectTransform();
}

void DragMovement::OnMouseInputDown() {
  objectStartPos_ = objectToDrag->LocalPosition();
  inputStartPos_ = Pointer::Position();
  isInputDown_ = true;
}

void DragMovement::OnMouseInputDrag() {
  const Vec2 sense(options.isNegatedX ? -1 : 1, options.isNegatedY ? -1 : 1);
  const Vec2 range =
      options.rangeOffTravel ? Vec2(options.xMax - options.xMin, options.yMax - options.yMin) : Vec2(0);
  const Vec2 divider(options.interpolationDivider,
                     options.verticalDivider > 0 ? options.verticalDivider : options.interpolationDivider);
  // With a range of 4 and a divider of 100, a drag of 200 gives (200 - 4) / 100 = 1.96, and a
  // still press gives -0.04.
  travel_ = ((Pointer::Position() - inputStartPos_) * sense - range) / divider;
  const auto [horizontal, vertical] = kDrivenAxes.at(static_cast<int>(options.movementType));
  Vec2 target(objectStartPos_[horizontal] + travel_.x, objectStartPos_[vertical] + travel_.y);
  if (options.creepWhenStill > 0) {
    target = {Creep(target.x, travel_.x, lastTarget_.x, crept_.x),
              Creep(target.y, travel_.y, lastTarget_.y, crept_.y)};
  }
  // The axes that are not driven take the node's present value, so easing leaves them where they
  // are.
  objectNextPos = objectToDrag->LocalPosition();
  objectNextPos[horizontal] = Clamp(target.x, options.xMin, options.xMax);
  if (options.drivesVertical) objectNextPos[vertical] = Clamp(target.y, options.yMin, options.yMax);
}

float DragMovement::Creep(float target, float travel, float& last, float& crept) const {
  // Exact comparison works because a still pointer gives the same sum from the same start values.
  // Any movement drops the creep and returns to the pointer's target.
  if (target == last) {
    crept += (travel > 0 ? options.creepWhenStill : -options.creepWhenStill) * Time::Delta();
  } else {
    crept = target;
  }
  last = target;
  return crept;
}

void DragMovement::PhysicsStepObjectTransform() {
  Node& node = *objectToDrag;
  // At speed 10 and a physics step of 0.02, each call covers 0.2 of the remaining way.
  const float ease = options.easesByTheStep ? Clamp01(options.interpolationSpeed * Time::PhysicsStep())
                                            : options.interpolationSpeed * Time::Delta();
  node.SetLocalPosition(Lerp(node.LocalPosition(), objectNextPos, ease));
  if (options.isRotating) SetObjectRotation();
}

void DragMovement::SetObjectRotation() {
  Node& node = *objectToDrag;
  // The gap is what remains after this step's move, so the turn fades as the node arrives. The
  // forward part then remains and keeps the direction from being zero.
  const Vec3 target = objectNextPos - node.LocalPosition() + kForward * options.turnForwardAmount;
  const Vec3 ahead = node.Parent() ? node.Parent()->Forward() : kForward;
  node.SetRotation(LookRotation(Lerp(ahead, target, options.turnRotationInterpolation * Time::Delta())));
}

void DragMovement::SetRotation(Quat newRotation) {
  constexpr float kTurnRate = 5;
  objectToDrag->SetRotation(Lerp(objectToDrag->Rotation(), newRotation, kTurnRate * Time::Delta()));
}

}  // namespace kestrow
