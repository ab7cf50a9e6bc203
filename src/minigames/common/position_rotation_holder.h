#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// An authored pose of a camera, a prop or a puppet, in its parent's space.
struct PositionRotationHolder {
  Vec3 position;
  Vec3 rotation;  ///< Euler degrees.

  void ApplyTo(Node& node) const { node.SetLocalPosition(position).SetLocalEuler(rotation); }
};

}  // namespace kestrow
