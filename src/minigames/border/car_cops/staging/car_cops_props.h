#pragma once

#include "art/vehicles/vehicle.h"
#include "core/util/motion/position_rotation_values.h"

namespace kestrow::CarCops {

/// A boot on the back of a car: a shallow well with a lid in the car's paint, hinged at the lid's front edge.
struct Trunk {
  Node& well;  ///< Things in the trunk stand on its floor, at y = 0, in a row along x.
  Node& lid;
  PositionRotationValues closed, open;  ///< The lid's, local.
  float width;                          ///< Of the floor, across the car.
};
Trunk AddTrunk(Vehicle& car, Color paint);

/// The roadside: a two-lane road along x whose near lane runs through z = `laneZ`, its verges, a border post
/// far off, and the officer's patrol car parked on the near verge.
void BuildRoadside(Node& root, float laneZ);

}  // namespace kestrow::CarCops
