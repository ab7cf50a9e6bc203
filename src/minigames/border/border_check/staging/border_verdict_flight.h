#pragma once

#include <vector>

#include "art/vehicles/vehicle.h"

namespace kestrow::BorderCheck {

struct VerdictFlight {
  std::vector<Vec3> way;
  Vec3 lookAt;  ///< What the camera keeps in view on the way: the car's side by the driver's door.
};

/// A little outside the middle of the front window on one side of the car (+1 its right, -1 its left),
/// where a camera passes on its way into the cabin or out of it, clear of the door below and the pillars.
Vec3 FrontWindow(const Vehicle& car, float side);

/// Inside the car's shell: in its cabin, under its roof.
bool InsideTheCar(const Vehicle& car, Vec3 at);

/// The camera's way from a close-up to the verdict's pose, both ends included, for a smooth curve through
/// it. From inside the car it leaves by the window on the far side from the verdict, the way the seat's
/// close-up comes in; then it rises over the roof, crosses high above the driver, who has stepped out by his
/// door on the verdict's side, and comes down into the verdict's pose from above and behind it. So it passes
/// through no panel and never near the driver's head.
VerdictFlight VerdictRoute(const Vehicle& car, Vec3 from, Vec3 to);

}  // namespace kestrow::BorderCheck
