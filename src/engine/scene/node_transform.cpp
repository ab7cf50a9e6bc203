#include <cstring>

#include "engine/scene/node.h"

namespace kestrow {

Vec3 Node::LocalEuler() const {
  if (!hasEulerAsSet_) return ToEuler(localRotation_);
  return {Repeat(eulerAsSet_.x, 360), Repeat(eulerAsSet_.y, 360), Repeat(eulerAsSet_.z, 360)};
}

namespace {

/// Bit for bit, so that a zero that changes its sign still counts as a move.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// A pose written again as it stands leaves the world matrices as they are: animators rewrite every node that
// their clips key each frame, and most of a seated crowd's are still.
Node& Node::SetLocalPosition(Vec3 position) {
  if (Same(position, localPosition_)) return *this;
  localPosition_ = position;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
  hasEulerAsSet_ = false;
  if (Same(rotation, localRotation_)) return *this;
  localRotation_ = rotation;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalEuler(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
  eulerAsSet_ = degrees;
  hasEulerAsSet_ = true;
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  if (Same(scale, localScale_)) return *this;
  localScale_ = scale;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalPose(const Pose& pose) {
  return SetLocalPosition(pose.position).SetLocalEuler(pose.euler).SetLocalScale(pose.scale);
}

Quat Node::Rotation() const {
  WorldMatrix();
  return worldRotation_;
}

Vec3 Node::Scale() const {
  WorldMatrix();
  return worldScale_;
}

Vec3 Node::Euler() const {
  return !parent_ || parent_->Rotation() == Quat() ? LocalEuler() : ToEuler(Rotation());
}

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
  return SetLocalRotation(parent_ ? glm::normalize(Inverse(parent_->Rotation()) * rotation) : rotation);
}

Node& Node::SetEuler(Vec3 degrees) {
  return !parent_ || parent_->Rotation() == Quat() ? SetLocalEuler(degrees) : SetRotation(FromEuler(degrees));
}

Node& Node::LookAt(Vec3 point, Vec3 up) {
  return Approximately(point, Position()) ? *this : SetRotation(LookRotation(point - Position(), up));
}

// Undone level by level rather than by the inverse matrix, which a panel scaled to nothing does not have.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  Vec3 point =
      Inverse(localRotation_) * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - localPosition_);
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
  return point;
}

void Node::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

// The world rotation and scale are products of the ancestors' own, not read back from the matrix, which
// would round them differently and lose a rotation under a scale of nothing.
void Node::Recompute() const {
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  if (parent_) {
    worldMatrix_ = parent_->WorldMatrix() * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  moved_ = false;
  ++poseVersion_;
}

}  // namespace kestrow
