/*
 * Keeps the middle of something round inside a rectangle and clear of obstacles, by clamping and
 * pushing points along the floor. Move pushes the end of a step and accepts it when Contains
 * agrees.
 */
#include "minigames/airport/sniffer_dog/walkable_area.h"

namespace kestrow::SnifferDog {
namespace {

/// In a corner, leaving one obstacle means entering the next.
constexpr int kPushes = 4;
// PushOut leaves a point right at its clearance, where rounding could make Contains refuse it, so
// Contains asks for this much less.
constexpr float kTolerance = 1e-3f;

}  // namespace

Vec3 Obstacle::PushOut(Vec3 point, float clearance) const {
  const Node& node = GetNode();
  const float reach = radius_ + clearance;
  // Beyond the half diagonal plus reach no corner can matter, which spares the change of space.
  if (Distance(point, node.Position()) > Length(half_) + reach) return point;
  const Vec3 local = node.ToLocal(point);
  const Vec3 nearest(Clamp(local.x, -half_.x, half_.x), local.y, Clamp(local.z, -half_.y, half_.y));
  if (Distance(local, nearest) >= reach) return point;
  const Vec3 away = local == nearest ? kForward : Normalized(local - nearest);
  return node.ToWorld(nearest + away * reach);
}

bool WalkableArea::Contains(Vec3 point) const {
  const auto clears = [&](const Handle<Obstacle>& obstacle) {
    return obstacle->PushOut(point, clearance - kTolerance) == point;
  };
  return bounds.Contains({point.x, point.z}) && std::ranges::all_of(obstacles, clears);
}

Vec3 WalkableArea::PushOut(Vec3 point) const {
  point.x = Clamp(point.x, bounds.min.x, bounds.max.x);
  point.z = Clamp(point.z, bounds.min.y, bounds.max.y);
  for (const Handle<Obstacle>& obstacle : obstacles) point = obstacle->PushOut(point, clearance);
  return point;
}

Vec3 WalkableArea::Move(Vec3 from, Vec3 step) const {
  Vec3 to = from + step;
  for (int i = 0; i < kPushes; ++i) {
    to = PushOut(to);
    if (Contains(to)) return to;
  }
  // Still blocked after four rounds, the mover stays where it was.
  return from;
}

}  // namespace kestrow::SnifferDog
