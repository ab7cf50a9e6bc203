#pragma once

#include "minigames/border/street_patrol/staging/measures.h"

namespace kestrow::CopPatrol {

// The car ticket's street, at the town's size: the officer walks down the left pavement, at x = 0, beside a
// lane of parked cars, and the lane beyond them is left free for the tow truck.
inline constexpr float kCarKerb = 1.6f;
inline constexpr float kParkingLane = kCarKerb + 2.5f;
inline constexpr float kFreeLane = kCarKerb + 7.5f;
inline constexpr float kCarRoadMiddle = kCarKerb + 5;
/// The cars' own length, as modelled: the truck stops this far ahead of a car's middle, in its units.
inline constexpr float kTruckAhead = 5.8f;

}  // namespace kestrow::CopPatrol
