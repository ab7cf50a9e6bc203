/*
 * Takes a node's position and Euler angles as a pair, writes them back, prints them and blends
 * between two pairs. World or local space is chosen by a flag on reading and on writing.
 */
#include "core/util/motion/position_rotation_values.h"

#include <fmt/core.h>

namespace kestrow {
namespace {

std::string Written(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

PositionRotationValues::PositionRotationValues(const Node& refItem, bool isLocal)
    : Position(isLocal ? refItem.LocalPosition() : refItem.Position()),
      Rotation(isLocal ? refItem.LocalEuler() : refItem.Euler()) {}

void PositionRotationValues::ReSetTransformValues(Node& refItem, bool isLocal) const {
  // Both setters take the same space, since a local position with a world rotation would match
  // neither reading.
  if (isLocal) {
    refItem.SetLocalPosition(Position).SetLocalEuler(Rotation);
  } else {
    refItem.SetPosition(Position).SetEuler(Rotation);
  }
}

std::string PositionRotationValues::ToString() const {
  return fmt::format("Position: {0}, Rotation: {1}", Written(Position), Written(Rotation));
}

PositionRotationValues PositionRotationValues::Lerp(const PositionRotationValues& from,
                                                    const PositionRotationValues& to, float t) {
  // The qualified name is needed: inside the class, plain Lerp finds only the members.
  return {kestrow::Lerp(from.Position, to.Position, t), kestrow::Lerp(from.Rotation, to.Rotation, t)};
}

PositionRotationValues PositionRotationValues::Lerp(const PositionRotationValues& from,
                                                    const PositionRotationValues& /*middle*/,
                                                    const PositionRotationValues& to, float t) {
  // Maps -1 to 0, 0 to 0.5 and 1 to 1, so t = 0 gives the halfway pose.
  return Lerp(from, to, InverseLerp(-1, 1, t));
}

}  // namespace kestrow
