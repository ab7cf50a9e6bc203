#pragma once

#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace kestrow::RushLevel2 {

/// Gold coins that spray off the police car when it hits a car of the traffic: the pay lost. Hidden; it
/// plays whenever it is shown.
Node& AddLostGold(Node& parent, const Pose& pose);
/// A red arrow pointing down, under the fleeing car's label.
void AddDownArrow(Node& canvas, const Placement& placement);

}  // namespace kestrow::RushLevel2
