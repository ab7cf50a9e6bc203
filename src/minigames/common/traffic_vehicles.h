#pragma once

#include <string_view>
#include <vector>

#include "art/vehicles/vehicles.h"

namespace kestrow {

/// What a chase's records call a vehicle of the traffic: "Car" for any car of the town, in turn, or one of
/// the long ones that the road out of town carries, "Lorry" and "Bus". Any other name is refused.
bool IsTrafficKind(std::string_view kind);
/// Each look of the traffic's cars is a model of its own, a quarter of a MiB: these many come round, three
/// of each kind in three paints, where every one of seventy-odd cars would have been a model of its own.
/// The player sees a dozen at once.
inline constexpr int kTrafficLooks = 24;
/// The `number`-th vehicle of the traffic: a car as `TrafficCar(number % kTrafficLooks)` gives, or a long
/// one in its paint.
CarOptions TrafficVehicle(std::string_view kind, int number);

/// Builds the vehicle on `node`, tags it and gives it a solid box of its size, and returns the box's length.
float AddTrafficVehicle(Node& node, const CarOptions& options, std::string_view tag);

}  // namespace kestrow
