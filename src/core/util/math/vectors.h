#pragma once

#include <cmath>

#include "engine/math/vector.h"

namespace kestrow {
namespace SenkHelper {

/// The square of the distance.
inline float FakeDistance(Vec3 a, Vec3 b) { return Dot(a - b, a - b); }

/// Euler degrees each in 0..360, as a pose is recorded to be put back.
inline Vec3 PositiveEuler(Vec3 euler) {
  const auto wrap = [](float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); };
  return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

}  // namespace SenkHelper

namespace QivUtils {

inline Vec3 SetToV3(Vec2 currentV) { return {currentV, 0}; }
inline Vec3 SumVector2(Vec3 currentV3, Vec2 otherV2) { return currentV3 + SetToV3(otherV2); }

inline Vec2 xx(Vec3 v) { return {v.x, v.x}; }
inline Vec2 xy(Vec3 v) { return {v.x, v.y}; }
inline Vec2 xz(Vec3 v) { return {v.x, v.z}; }
inline Vec2 yx(Vec3 v) { return {v.y, v.x}; }
inline Vec2 yy(Vec3 v) { return {v.y, v.y}; }
inline Vec2 yz(Vec3 v) { return {v.y, v.z}; }
inline Vec2 zx(Vec3 v) { return {v.z, v.x}; }
inline Vec2 zy(Vec3 v) { return {v.z, v.y}; }
inline Vec2 zz(Vec3 v) { return {v.z, v.z}; }

}  // namespace QivUtils
}  // namespace kestrow
