#pragma once

#include "engine/scene/node.h"
#include "engine/spline/spline.h"

namespace kestrow {

/// A spline laid out in its node's space and answering in world space. Distances are in the node's units.
class SplinePath final : public Component {
 public:
  explicit SplinePath(std::vector<Vec3> anchors = {}, bool closed = false)
      : spline_(std::move(anchors), closed) {}

  /// Fires after an anchor has moved, when distances along the path have changed their meaning.
  Event<> changed;

  void MoveAnchor(int index, Vec3 worldPosition);

  float Length() const { return spline_.Length(); }
  Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const;
  /// Faces along the path, as upright as the node.
  Quat RotationAt(float distance, EndOfPath end = EndOfPath::Stop) const;
  /// The distance along the path at which it comes nearest to the point.
  float ClosestDistance(Vec3 worldPoint) const {
    return spline_.ClosestDistance(GetNode().ToLocal(worldPoint));
  }

  /// Gives `traveller` the path's point and rotation.
  void Place(Node& traveller, float distance, EndOfPath end = EndOfPath::Stop) const;

 private:
  Spline spline_;
};

/// Carries its node along a path in every update.
class PathFollower final : public Component {
 public:
  Handle<SplinePath> path;
  float speed = 1;  ///< Units per second; negative backs up.
  float distance = 0;
  EndOfPath end = EndOfPath::Stop;

 private:
  void OnUpdate() override;
};

}  // namespace kestrow
