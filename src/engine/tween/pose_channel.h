#pragma once

#include "engine/scene/node.h"

namespace kestrow::tween {

/// One of a node's properties, so that each kind of tween is written once for all of them.
template <class T>
struct PoseChannel {
  T (Node::*get)() const;
  Node& (Node::*set)(T);

  T Get(const Node& node) const { return (node.*get)(); }
  void Set(Node& node, T value) const { (node.*set)(value); }
};

using VectorChannel = PoseChannel<Vec3>;
using RotationChannel = PoseChannel<Quat>;

inline constexpr VectorChannel kPosition{&Node::Position, &Node::SetPosition};
inline constexpr VectorChannel kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
inline constexpr VectorChannel kEuler{&Node::Euler, &Node::SetEuler};
inline constexpr VectorChannel kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
inline constexpr VectorChannel kLocalScale{&Node::LocalScale, &Node::SetLocalScale};
inline constexpr RotationChannel kRotation{&Node::Rotation, &Node::SetRotation};
inline constexpr RotationChannel kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

}  // namespace kestrow::tween
