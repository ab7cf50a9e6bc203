/*
 * Makes flat outlines as lists of points and rounds the corners of any outline. The closed shapes
 * do not repeat their first point at the end, and RoundCorners joins the last to the first by
 * wrapping its indices.
 */
#include "art/model/outline.h"

namespace kestrow {
namespace {

/// Completes the right half of a symmetric outline, whose two ends lie on the axis.
Outline Symmetric(Outline half, Vec2 size) {
  // Walks back without the two ends, which lie on the axis and would be doubled: 5 points become
  // 8. The half needs at least two points, or the unsigned start wraps round.
  for (size_t i = half.size() - 2; i > 0; --i) half.push_back(half[i] * Vec2(-1, 1));
  for (Vec2& point : half) point *= size;
  return half;
}

/// Stops short of the middle, so that the curves of two neighbouring corners never meet.
Vec2 Towards(Vec2 from, Vec2 to, float distance) {
  // On an edge 0.1 long, a radius of 0.06 is cut to 0.048 from each end, which leaves 0.004
  // between the curves.
  return from + Normalized(to - from) * std::min(distance, Distance(from, to) * 0.48f);
}

}  // namespace

Outline StarOutline(float radius, int points, float waist) {
  Outline star;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = kPi * i / points;
    // Tips and notches alternate, starting at the top: a radius of 0.22 with a waist of 0.35 puts
    // the notches at 0.077.
    star.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? waist : 1));
  }
  return star;
}

Outline ShieldOutline(float width, float height) {
  return Symmetric({{0, 0.5f}, {0.5f, 0.36f}, {0.48f, -0.05f}, {0.3f, -0.33f}, {0, -0.5f}}, {width, height});
}

Outline HeartOutline(float width) {
  return Symmetric({{0, 0.26f},
                    {0.12f, 0.42f},
                    {0.3f, 0.45f},
                    {0.46f, 0.34f},
                    {0.5f, 0.14f},
                    {0.36f, -0.12f},
                    {0, -0.45f}},
                   Vec2(width));
}

Outline RoundCorners(const Outline& outline, float radius, int steps, bool closed) {
  if (radius <= 0) return outline;
  Outline rounded;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    if (!closed && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    const Vec2 in = Towards(corner, outline[(i + count - 1) % count], radius);
    const Vec2 out = Towards(corner, outline[(i + 1) % count], radius);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve pulled towards the corner, so `radius` is the length taken off each edge
      // and not that of a true circle. Each rounded corner becomes steps + 1 points.
      rounded.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
    }
  }
  return rounded;
}

}  // namespace kestrow
