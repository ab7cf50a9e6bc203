/*
 * Moves the painter's space and records cuts in canvas space, so a cut stays put when the pen
 * moves later.
 */
#include "engine/ui/paint/pen.h"

namespace kestrow {
namespace {

constexpr int kCutsPerCorner = 4;

}  // namespace

// Multiplying on the right applies the new step first: from the identity, moving to (10, 0) with
// 90 degrees sends (1, 0) to (10, 1).
void Pen::MoveTo(Vec2 point, float degrees) {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  transform *= glm::mat3(cos, sin, 0, -sin, cos, 0, point.x, point.y, 1);
}

// Needs an invertible transform.
void Pen::ClipToSide(Vec2 point, Vec2 keptSide) {
  cuts.push_back(Vec3(keptSide, -glm::dot(keptSide, point)) * glm::inverse(transform));
}

void Pen::ClipTo(Rect rect, float radius) {
  ClipToSide(rect.min, {1, 0});
  ClipToSide(rect.min, {0, 1});
  ClipToSide(rect.max, {-1, 0});
  ClipToSide(rect.max, {0, -1});
  const Vec2 half = rect.Size() / 2.0f;
  radius = std::min({radius, half.x, half.y});
  if (radius <= 0) return;
  // Tangents at 18, 36, 54 and 72 degrees approximate each corner from outside its arc.
  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int i = 1; i <= kCutsPerCorner; ++i) {
      const float angle = kPi / 2 * i / (kCutsPerCorner + 1);
      const Vec2 outwards = corner * Vec2(std::cos(angle), std::sin(angle));
      ClipToSide(rect.Center() + corner * (half - radius) + outwards * radius, -outwards);
    }
  }
}

bool Pen::Keeps(Vec2 canvasPoint) const {
  return std::ranges::all_of(cuts, [&](Vec3 cut) { return Dot(cut, Vec3(canvasPoint, 1)) >= 0; });
}

}  // namespace kestrow
