#pragma once

#include <vector>

#include "art/vehicles/vehicle.h"

namespace kestrow::BorderCheck {

struct VerdictFlight {
  std::vector<Vec3> way;
  Vec3 lookAt;  ///< What the camera keeps in view on the way: the car's side by the driver's door.
};

/// The way through the front side window on one side of the car (+1 its right, -1 its left), from outside
/// it to the cabin: two points beyond the mirror and one within, all square to the glass at its middle, so
/// that a camera passing in or out keeps the door below it, the roof above and the pillars on either side
/// further off than its near plane. A car that does not mark its window gets one point outside alone.
std::vector<Vec3> ThroughFrontWindow(const Vehicle& car, float side);

/// Within the car's outline seen from above, and no higher than its roof.
bool OverTheCar(const Vehicle& car, Vec3 at);
/// Inside the car's shell: in its cabin, under its roof and behind its windscreen.
bool InsideTheCar(const Vehicle& car, Vec3 at);

/// The camera's way from a close-up to the verdict's pose, both ends included, for a smooth curve through
/// it. From inside the car it leaves by the window on the far side from the verdict, and from over the
/// bonnet it backs away from the windscreen, the ways that the close-ups come in; then it rises over the
/// roof, crosses high above the driver, who has stepped out by his door on the verdict's side, and comes down
/// into the verdict's pose from above and behind it. So it passes through no panel and never near the
/// driver's head.
VerdictFlight VerdictRoute(const Vehicle& car, Vec3 from, Vec3 to);

}  // namespace kestrow::BorderCheck
