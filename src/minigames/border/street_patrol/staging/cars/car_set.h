#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/cars/car_records.h"
#include "minigames/border/street_patrol/patrol_records.h"

namespace kestrow::CopPatrol {

/// A shopping street with a lane to park in, long enough to look endless from `farthest`, and by each car
/// that is parked where it must not be, what shows it: a hydrant, a crossing, a sign, or the kerb it stands
/// on.
void BuildCarStreet(Node& patrol, const RoadRecord& road, const std::vector<CarTicket::ParkedCarRecord>& cars,
                    float farthest);

}  // namespace kestrow::CopPatrol
