#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace kestrow {

// Space is left-handed: +x right, +y up, +z forward. Vectors start as zero, matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

enum class Axis { X, Y, Z };

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// Equality with a tolerance; `==` on vectors is exact.
inline bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-5f; }
inline bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < 1e-5f; }

/// A vector too short to have a direction stays zero.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2(0); }
inline Vec3 Normalized(Vec3 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec3(0); }

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float fraction) { return from + (to - from) * fraction; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * fraction; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float fraction) { return LerpUnclamped(from, to, Clamp01(fraction)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float fraction) { return LerpUnclamped(from, to, Clamp01(fraction)); }

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// Degrees between two directions, in [0, 180].
inline float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg; }

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle; y grows upwards.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace kestrow
