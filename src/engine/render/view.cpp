/*
 * Converts between picture points and world points, builds the matching clip matrix, and tests
 * boxes and points against six planes taken from such a matrix.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrow {

Vec3 View::PointAt(Vec2 picturePoint, float depth) const {
  return eye + rotation * Vec3(picturePoint * halfSize * (orthographic ? 1 : depth), depth);
}

Vec3 View::Project(Vec3 point) const {
  const Vec3 local = Inverse(rotation) * (point - eye);
  // Keeps the sign, so a point behind the eye comes out mirrored, and keeps the divisor away from
  // zero.
  const float spread = orthographic ? 1 : std::copysign(std::max(std::abs(local.z), 1e-6f), local.z);
  return {Vec2(local) / (halfSize * spread), local.z};
}

Mat4 View::Matrix() const {
  const Vec2 half = halfSize * (orthographic ? 1 : nearDepth);
  const Mat4 lens =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearDepth, farDepth)
                   : glm::perspectiveLH_NO(2 * std::atan(halfSize.y), half.x / half.y, nearDepth, farDepth);
  return lens * glm::translate(glm::mat4_cast(Inverse(rotation)), -eye);
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space holds -w <= x <= w, so w + x and w - x must both be at least zero.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    // Tests the box corner furthest along the plane's normal; only the sign matters, so the planes
    // need no normalizing.
    return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

bool Frustum::Holds(Vec3 point) const {
  return std::ranges::all_of(planes_, [&](Vec4 plane) { return Dot(Vec3(plane), point) + plane.w >= 0; });
}

}  // namespace kestrow
