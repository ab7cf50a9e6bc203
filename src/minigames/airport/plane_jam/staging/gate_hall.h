#pragma once

#include "engine/scene/node.h"

namespace kestrow::PlaneJam {

/// What stands round the lounge, and from its end to the end of the view; both are along z. Nobody is there:
/// they would get tapped.
void FurnishHall(Node& set, float loungeEnd, float viewEnd);

}  // namespace kestrow::PlaneJam
