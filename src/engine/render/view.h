#pragma once

#include <array>

#include "engine/math/rotation.h"
#include "engine/render/bounds.h"

namespace kestrow {

/// Where a picture is taken from and what it takes in. Picture points run from (-1, -1) at the bottom left to
/// (1, 1); depth is in world units along the line of sight.
struct View {
  Vec3 eye;
  Quat rotation;
  bool orthographic = false;
  Vec2 halfSize{1, 1};  ///< Of the picture in world units, at a depth of 1.
  float nearDepth = 0.1f;
  float farDepth = 500;

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  float DepthOf(Vec3 point) const { return Dot(point - eye, Forward()); }
  Vec3 TowardsEye(Vec3 from) const { return orthographic ? -Forward() : Normalized(eye - from); }

  Vec3 PointAt(Vec2 picturePoint, float depth) const;
  /// The picture point in x and y, the depth in z.
  Vec3 Project(Vec3 point) const;
  /// From the world to clip space.
  Mat4 Matrix() const;
};

/// The space that a view takes in, for leaving out what it cannot see.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// Errs towards true.
  bool Touches(const Bounds& bounds) const;
  bool Holds(Vec3 point) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace kestrow
