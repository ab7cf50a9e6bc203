#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow::SnifferDog {

/// The floor that its node takes up: a rectangle in the node's x and z, grown all round by `radius`.
class Obstacle final : public Component {
 public:
  Obstacle(Vec2 size, float radius) : half_(size / 2.0f), radius_(radius) {}

  /// The nearest point that keeps `clearance` from it.
  Vec3 PushOut(Vec3 point, float clearance) const;

 private:
  Vec2 half_;
  float radius_;
};

/// Where something round may go on a level floor.
class WalkableArea {
 public:
  Rect bounds;  ///< In x and z, for its middle.
  float clearance = 0;
  std::vector<Handle<Obstacle>> obstacles;

  bool Contains(Vec3 point) const;
  /// Where a short step ends, sliding along whatever is in the way.
  Vec3 Move(Vec3 from, Vec3 step) const;

 private:
  Vec3 PushOut(Vec3 point) const;
};

}  // namespace kestrow::SnifferDog
