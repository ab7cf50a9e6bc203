#include "core/util/motion/drag_movement.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"

namespace kestrow {
namespace {

struct DrivenAxes {
  int horizontal, vertical;
};

/// In the order of MovementType.
constexpr std::array<DrivenAxes, 6> kDrivenAxes{{{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}}};

}  // namespace

void DragMovement::MyUpdate() {
  if (isInputLocked) return;
  if (Pointer::WentDown()) OnMouseInputDown();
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
  travel_ = ((Pointer::Position() - inputStartPos_) * sense - range) / divider;
  const auto [horizontal, vertical] = kDrivenAxes.at(static_cast<int>(options.movementType));
  objectNextPos = objectToDrag->LocalPosition();
  objectNextPos[horizontal] = Clamp(objectStartPos_[horizontal] + travel_.x, options.xMin, options.xMax);
  if (options.drivesVertical)
    objectNextPos[vertical] = Clamp(objectStartPos_[vertical] + travel_.y, options.yMin, options.yMax);
}

void DragMovement::PhysicsStepObjectTransform() {
  Node& node = *objectToDrag;
  const float ease = options.easesByTheStep ? Clamp01(options.interpolationSpeed * Time::PhysicsStep())
                                            : options.interpolationSpeed * Time::Delta();
  node.SetLocalPosition(Lerp(node.LocalPosition(), objectNextPos, ease));
  if (options.isRotating) SetObjectRotation();
}

void DragMovement::SetObjectRotation() {
  Node& node = *objectToDrag;
  const Vec3 target = objectNextPos - node.LocalPosition() + kForward * options.turnForwardAmount;
  const Vec3 ahead = node.Parent() ? node.Parent()->Forward() : kForward;
  node.SetRotation(LookRotation(Lerp(ahead, target, options.turnRotationInterpolation * Time::Delta())));
}

void DragMovement::SetRotation(Quat newRotation) {
  constexpr float kTurnRate = 5;
  objectToDrag->SetRotation(Lerp(objectToDrag->Rotation(), newRotation, kTurnRate * Time::Delta()));
}

}  // namespace kestrow
