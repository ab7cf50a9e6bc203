#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace kestrow {

/// Starts as no rotation. `a * b` turns by b, then by a.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y. Positive x pitches down; positive y turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Degrees between two rotations, in [0, 180].
float Angle(Quat a, Quat b);

// All of these go the short way round.
Quat SlerpUnclamped(Quat from, Quat to, float fraction);
inline Quat Slerp(Quat from, Quat to, float fraction) { return SlerpUnclamped(from, to, Clamp01(fraction)); }
/// Cheaper than Slerp, at a slightly uneven speed.
Quat Lerp(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Where something stands. Made to be written by hand: `{.position = {0, 1, 0}, .euler = {0, 90, 0}}`.
struct Pose {
  Vec3 position;
  Vec3 euler;
  Vec3 scale{1, 1, 1};

  Mat4 Matrix() const;
};

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace kestrow
