#pragma once

#include "art/vehicles/vehicle.h"

namespace kestrow {

/// A flatbed tow truck, 7.4 long, whose bed takes a car of any size. Its bed's node, "Bed", hinges at the
/// back of the cab, and "Hook", beside it on the body, is where a lifted car's middle comes to rest: animate
/// them for the tow. Its roof lamp flashes with `SetFlashing(true)`.
Vehicle& AddTowTruck(Node& parent, const Pose& pose = {});

/// Where the back of the bed is, and where a car comes to rest on it, in the truck's space.
inline constexpr float kTowBedEnd = -3.5f;
inline constexpr Vec3 kTowHookRest{0, 1.3f, -1.45f};

}  // namespace kestrow
