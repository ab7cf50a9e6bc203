#pragma once

#include "engine/scene/node.h"

/// Market day. Like all set pieces, these show their front to -z.
namespace kestrow::CopPatrol {

/// Any number is a `kind`.
Node& AddStall(Node& parent, const Pose& pose, int kind);
Node& AddFlowerBed(Node& parent, const Pose& pose);

/// Across the street, from shop front to shop front.
Node& AddBunting(Node& parent, const Pose& pose);

}  // namespace kestrow::CopPatrol
