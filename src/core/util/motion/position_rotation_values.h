#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kestrow {

/// A pose that a level notes when it starts and puts back when it resets. It does not remember whether it
/// was taken in world or local space: pass the same flag both times.
struct PositionRotationValues {
  PositionRotationValues() = default;
  PositionRotationValues(Vec3 pos, Vec3 rot) : Position(pos), Rotation(rot) {}
  explicit PositionRotationValues(const Node& refItem, bool isLocal = false);

  Vec3 Position;
  Vec3 Rotation;  ///< Euler degrees.

  void ReSetTransformValues(Node& refItem, bool isLocal = false) const;
  std::string ToString() const;

  /// Angles blend as plain numbers: the way from 350 to 10 passes 180.
  static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& to,
                                     float t);
  /// The same with `t` from -1 to 1. The way does not pass through `middle`.
  static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& middle,
                                     const PositionRotationValues& to, float t);
};

}  // namespace kestrow
