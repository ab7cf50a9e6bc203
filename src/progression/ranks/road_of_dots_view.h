#pragma once

#include "engine/ui/placement.h"
#include "progression/ranks/roadmap_manager.h"

namespace kestrow {

/// 96 units high, and blank until its `Init`.
RoadmapManager& AddRoadOfDots(Node& parent, int dots, Anchors anchors = anchor::kTop, Vec2 at = {0, -100});

}  // namespace kestrow
