/*
 * Measures the gap between two rounded boxes and slides one against another. GapBetween takes an
 * exact path when the first shape is a ball, and otherwise cuts both shapes down and asks Bullet;
 * ClosestPoint and Sweep are built on it. GapBetweenRounded has a closed form for spheres and
 * capsules, which rests on NearestFractions. Normals point out of the second shape, so the order
 * of the arguments matters.
 */
#include "engine/physics/convex_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/bullet_bridge.inc"

namespace kestrow {
namespace {

constexpr float kTouchDistance = 1e-3f;
constexpr int kMostSweepSteps = 32;

/// For a ball outside the other's core there is an exact answer, which keeps rays true on the largest floors.
std::optional<Gap> GapFromBall(const ConvexShape& ball, const ConvexShape& other) {
  if (ball.halfExtents != Vec3()) return {};
  const Vec3 local = Inverse(other.rotation) * (ball.center - other.center);
  // Runs from the nearest point of the core to the ball's centre. For a box of half extent 1 and a
  // ball of radius 0.5 at x = 3, it is 2 long, the gap is 1.5 and the point lies at x = 1.
  const Vec3 away = local - glm::clamp(local, -other.halfExtents, other.halfExtents);
  const float distance = Length(away);
  // A centre inside the core gives no direction. A ball with a radius is left to Bullet, while a
  // bare point gets a gap of zero or less, by which ClosestPoint knows it is inside.
  if (distance == 0) return ball.radius > 0 ? std::nullopt : std::optional(Gap{-other.radius, ball.center});
  const Vec3 normal = other.rotation * (away / distance);
  return Gap{distance - other.radius - ball.radius, ball.center - normal * (distance - other.radius), normal};
}

/// The part of `shape` that can be nearest to `other`. Bullet's floats lose their way on a whole runway.
ConvexShape PartNear(const ConvexShape& shape, const ConvexShape& other) {
  const Vec3 half = shape.halfExtents;
  const Vec3 nearest = glm::clamp(Inverse(shape.rotation) * (other.center - shape.center), -half, half);
  // A cube of half extent 1 gives about 11.7, so a floor that reaches 500 each way is cut to 11.7
  // either side of the point nearest to the cube's centre.
  const float range = Length(other.halfExtents) + other.radius + 10;
  const Vec3 low = glm::max(nearest - range, -half), high = glm::min(nearest + range, half);
  return {shape.center + shape.rotation * (low + high) / 2.0f, shape.rotation, (high - low) / 2.0f,
          shape.radius};
}

Gap GapFromBullet(const ConvexShape& first, const ConvexShape& second) {
  const auto firstShape = MakeBulletShape(first);
  const auto secondShape = MakeBulletShape(second);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(first.center, first.rotation);
  input.m_transformB = ToBullet(second.center, second.rotation);
  btPointCollector found;
  btGjkPairDetector(firstShape.get(), secondShape.get(), &simplex, &depth)
      .getClosestPoints(input, found, nullptr);
  // Bullet has no answer only when the cores coincide.
  if (!found.m_hasResult) return {-first.radius - second.radius, first.center};
  return {found.m_distance, FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld)};
}

}  // namespace

Vec3 ConvexShape::Reach() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
         glm::abs(axes[2]) * halfExtents.z + radius;
}

Vec3 ConvexShape::ClosestPoint(Vec3 point) const {
  const Gap gap = GapBetween({.center = point}, *this);
  return gap.distance > 0 ? gap.point : point;
}

Gap GapBetween(const ConvexShape& first, const ConvexShape& second) {
  if (const std::optional<Gap> gap = GapFromBall(first, second)) return *gap;
  return GapFromBullet(PartNear(first, second), PartNear(second, first));
}

std::pair<float, float> NearestFractions(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  constexpr float kTiny = 1e-12f;
  if (a <= kTiny && e <= kTiny) return {0, 0};
  if (a <= kTiny) return {0, Clamp01(f / e)};
  const float c = Dot(d1, r);
  if (e <= kTiny) return {Clamp01(-c / a), 0};
  const float b = Dot(d1, d2), denominator = a * e - b * b;
  // Parallel segments have no single answer, so the first one's start is tried.
  float s = denominator > kTiny ? Clamp01((b * f - c * e) / denominator) : 0;
  float t = (b * s + f) / e;
  // Once t is held at an end, s has to be found again for that end. For (0,0,0)-(2,0,0) and
  // (3,1,0)-(3,5,0), t comes out as -0.25, so it becomes 0 and s is clamped from 1.5 to 1.
  if (t < 0) {
    t = 0, s = Clamp01(-c / a);
  } else if (t > 1) {
    t = 1, s = Clamp01((b - c) / a);
  }
  return {s, t};
}

Gap GapBetweenRounded(const ConvexShape& first, const ConvexShape& second) {
  const auto ends = [](const ConvexShape& shape) {
    const Vec3 half = shape.rotation * Vec3(0, shape.halfExtents.y, 0);
    return std::pair(shape.center - half, shape.center + half);
  };
  const auto [a, b] = ends(first);
  const auto [c, d] = ends(second);
  const auto [s, t] = NearestFractions(a, b, c, d);
  const Vec3 onFirst = LerpUnclamped(a, b, s), onSecond = LerpUnclamped(c, d, t);
  const float apart = Distance(onFirst, onSecond);
  const Vec3 normal = apart > 1e-7f ? (onFirst - onSecond) / apart : kUp;
  return {apart - first.radius - second.radius, onSecond + normal * second.radius, normal};
}

// Both shapes are convex, so the mover can always advance to the plane through the nearest point.
std::optional<SweepHit> Sweep(ConvexShape mover, Vec3 direction, float maxDistance,
                              const ConvexShape& obstacle) {
  const Vec3 start = mover.center;
  float travelled = 0;
  for (int step = 0; step < kMostSweepSteps; ++step) {
    const Gap gap = GapBetween(mover, obstacle);
    if (gap.distance < kTouchDistance) return SweepHit{travelled, gap.point, gap.normal};
    // Distance closed per unit travelled. At 0.5, a gap of 2 allows a move of just under 4; at
    // zero or less, the mover never crosses the plane that parts it from the obstacle.
    const float approach = -Dot(direction, gap.normal);
    if (approach < 1e-6f) return {};
    // Stopping a hair short leaves a gap whose direction is the surface's normal.
    travelled += (gap.distance - kTouchDistance / 2) / approach;
    if (travelled > maxDistance) return {};
    mover.center = start + direction * travelled;
  }
  // A mover still not touching after the last step counts as a miss.
  return {};
}

}  // namespace kestrow
