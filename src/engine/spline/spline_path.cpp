/*
 * Puts a Spline into its node's space: points and directions pass through the node's transform,
 * distances do not. PathFollower advances its distance in each update and lets the path place its
 * node.
 */
#include "engine/spline/spline_path.h"

#include "engine/frame/time.h"

namespace kestrow {

void SplinePath::MoveAnchor(int index, Vec3 worldPosition) {
  spline_.MoveAnchor(index, GetNode().ToLocal(worldPosition));
  changed.Fire();
}

Vec3 SplinePath::PointAt(float distance, EndOfPath end) const {
  return GetNode().ToWorld(spline_.PointAt(distance, end));
}

Quat SplinePath::RotationAt(float distance, EndOfPath end) const {
  // The 0 keeps the node's translation out of the direction.
  return LookRotation(GetNode().WorldMatrix() * Vec4(spline_.DirectionAt(distance, end), 0), GetNode().Up());
}

void SplinePath::Place(Node& traveller, float distance, EndOfPath end) const {
  traveller.SetPosition(PointAt(distance, end)).SetRotation(RotationAt(distance, end));
}

void PathFollower::OnUpdate() {
  if (!path) return;
  distance += speed * Time::Delta();
  // Without this, a follower that overran the end would have to work off the excess before backing
  // up.
  if (end == EndOfPath::Stop) distance = Clamp(distance, 0, path->Length());
  path->Place(GetNode(), distance, end);
}

}  // namespace kestrow
