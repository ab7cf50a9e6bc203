#pragma once

#include "engine/scene/node.h"

namespace kestrow::PlaneJam {

/// What stands round a lounge that ends at `loungeEnd` along z. Nobody is there: they would get tapped.
void FurnishHall(Node& set, float loungeEnd);

}  // namespace kestrow::PlaneJam
