/*
 * Turns a pair of angles, or a point of a flat drawing, into a point on a superellipsoid head.
 * Each route first finds a point on the unit shape, where the three powers add up to 1, and then
 * shares one step that scales and lifts it.
 */
#include "art/people/head_shape.h"

#include "art/people/skeleton.h"

namespace kestrow::head {
namespace {

constexpr float kSquareness = 2.3f;  // 2 would be an ellipsoid.

float Power(float value) { return std::pow(std::abs(value), kSquareness); }

Vec3 RadiiAt(float unitHeight) { return skeleton::kHeadRadii * Vec3(1 - 0.07f * unitHeight, 1, 1); }

Vec3 Lifted(Vec3 unit, float lift) {
  const Vec3 point = unit * RadiiAt(unit.y);
  return point + Normalized(unit) * lift;
}

}  // namespace

Vec3 Point(float around, float up, float lift) {
  const float level = std::cos(up * kDegToRad);
  const Vec3 way{std::sin(around * kDegToRad) * level, std::sin(up * kDegToRad),
                 std::cos(around * kDegToRad) * level};
  return Lifted(way / std::pow(Power(way.x) + Power(way.y) + Power(way.z), 1 / kSquareness), lift);
}

Vec3 FacePoint(Vec2 drawn, float lift) {
  const float y = drawn.y / skeleton::kHeadRadii.y, x = drawn.x / RadiiAt(y).x;
  // Outside the outline the remainder is negative, and its root would be NaN; clamped to 0, such a
  // point lands at z = 0.
  return Lifted({x, y, std::pow(std::max(1 - Power(x) - Power(y), 0.0f), 1 / kSquareness)}, lift);
}

Vec3 Normal(Vec3 point) {
  const Vec3 radii = RadiiAt(point.y / skeleton::kHeadRadii.y), unit = point / radii;
  return Normalized(glm::sign(unit) * glm::pow(glm::abs(unit), Vec3(kSquareness - 1)) / radii);
}

}  // namespace kestrow::head
