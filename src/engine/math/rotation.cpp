#include "engine/math/rotation.h"

namespace kestrow {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// Rounding leaves "no turn" a hair below zero, which would wrap to almost 360.
float ToPositiveDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

// Animators turn thousands of angles a frame, so the product of the three turns is written out without its
// terms that are zero. With no sine of zero that gives the very same bits; a zero keeps the full product,
// whose zero terms settle the signs of the zeros in the result.
Quat FromEuler(Vec3 degrees) {
  const Vec3 half = degrees * (kDegToRad / 2);
  const float cp = std::cos(half.x), sp = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cr = std::cos(half.z), sr = std::sin(half.z);
  if (sp == 0 || sy == 0 || sr == 0) return Quat(cy, 0, sy, 0) * Quat(cp, sp, 0, 0) * Quat(cr, 0, 0, sr);
  const float w = cy * cp, x = cy * sp, y = sy * cp, z = -(sy * sp);  // Yaw, then pitch.
  return Quat(w * cr - z * sr, x * cr + y * sr, y * cr - x * sr, w * sr + z * cr);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
  const bool vertical = level < 1e-4f;
  const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float roll = vertical ? 0 : std::atan2(right.y, up.y);
  return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(Cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = Dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat SlerpUnclamped(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, fraction));
}

Quat Lerp(Quat from, Quat to, float fraction) {
  const float t = Clamp01(fraction);
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float apart = Angle(from, to);
  return apart <= maxDegrees || apart == 0 ? to : SlerpUnclamped(from, to, maxDegrees / apart);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Mat4 Pose::Matrix() const { return Compose(position, FromEuler(euler), scale); }

}  // namespace kestrow
