#pragma once

#include <optional>

#include "engine/math/rotation.h"

namespace kestrow {

/// Every point within `radius` of a box, placed in the world: a box has no radius, a sphere no extents, and a
/// capsule extends along y alone.
struct ConvexShape {
  Vec3 center;
  Quat rotation;
  Vec3 halfExtents;
  float radius = 0;

  /// Half the size of the upright box around it.
  Vec3 Reach() const;
  /// `point` itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
};

/// Where two shapes are nearest, or deepest in each other.
struct Gap {
  float distance = 0;  ///< Negative when they overlap.
  Vec3 point;          ///< On the second shape.
  Vec3 normal = kUp;   ///< Out of the second shape.
};

Gap GapBetween(const ConvexShape& first, const ConvexShape& second);
/// The same, exactly and cheaply, for two spheres or capsules: shapes with no extent but along y.
Gap GapBetweenRounded(const ConvexShape& first, const ConvexShape& second);
/// The fractions along segments ab and cd at which they come nearest.
std::pair<float, float> NearestFractions(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

struct SweepHit {
  float travelled = 0;  ///< 0 when the shapes touch from the start.
  Vec3 point;           ///< On the obstacle.
  Vec3 normal;          ///< Out of the obstacle.
};

/// Slides `mover` along a direction of length 1, at most `maxDistance` (which may be infinite).
std::optional<SweepHit> Sweep(ConvexShape mover, Vec3 direction, float maxDistance,
                              const ConvexShape& obstacle);

}  // namespace kestrow
