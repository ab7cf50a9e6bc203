#pragma once

#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_records.h"

namespace kestrow::PullOver {

class AirPlaneFlight;
class PullOverUIController;
class RoleDistributor;

/// The stop's places, in the road's space: the ground lies near y -1.5.
inline constexpr Vec3 kStopSpot{-0.35f, -1.57f, 3.55f};
/// The road's space in the level's: it runs away from the camera a little to the right, and the stopped car
/// stands a car's length ahead of the police car, on the shoulder, facing it.
inline const Pose kRoadSpace{{0.07f, 0, 3.83f}, {0, 25, 0}};
inline constexpr float kGroundY = -1.5f;
/// The travelling lanes, by their middles across the road; the shoulder's is the stop spot's.
inline constexpr float kLaneX[] = {-3.35f, -6.35f};

/// The grass, the road with its shoulder where cars are stopped, and what stands beside it, in the road's
/// space; merged.
void BuildSet(Node& road);
/// The pool of cars under the road's node, each with its speed badge, and the controller that sends them.
PullOverCarController& BuildTraffic(Node& road, const PullOverRecords& records, PullOverUIController& ui,
                                    RoleDistributor& roles);
/// Two airliners that take turns to fly over, for the airport that is near.
AirPlaneFlight& BuildPlanes(Node& root);

}  // namespace kestrow::PullOver
