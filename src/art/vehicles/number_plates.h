#pragma once

#include <array>
#include <string>

#include "art/vehicles/vehicle.h"
#include "engine/ui/label.h"

namespace kestrow {

/// Writes a registration on both of a car's number plates, in ink on their cream, readable from a step
/// away: the front plate's label first. A car without plates (one not from the car kit) throws
/// std::out_of_range. Set a label's text to change the registration later.
std::array<Handle<Label>, 2> AddNumberPlates(Vehicle& vehicle, const std::string& registration);

}  // namespace kestrow
