#pragma once

#include "engine/ui/placement.h"
#include "shell/end_panels/multiply_managers.h"

namespace kestrow {

/// The strip of multipliers and the arrow that swings under it: 900 by 170 units.
DunsoMultiplyManager& AddMultiplierGauge(Node& parent, Vec2 at);

}  // namespace kestrow
