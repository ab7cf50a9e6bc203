#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/patrol_records.h"

namespace kestrow::CopPatrol {

/// The street, long enough to look endless from `farthest`, with its stalls, hoardings and shoppers.
void BuildSet(Node& patrol, const RoadRecord& road, const std::vector<SuspectRecord>& suspects,
              float farthest);

}  // namespace kestrow::CopPatrol
