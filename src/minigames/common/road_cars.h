#pragma once

#include <vector>

#include "art/vehicles/vehicles.h"

namespace kestrow {

class Record;

/// The cars that a driver may be stopped in, by the number that the stop hands on to the chase
/// (`DataModel::ChaseCarIndex`): the pull-over's road shows them, and the car rush flees in the same one.
/// From assets/levels/road_cars.json.
std::vector<CarOptions> LoadRoadCars();
/// One car as the road's records write it, {"kind": "Saloon", "color": "#e2463f"}: clear glass and a close
/// finish, for a car that the camera comes up to.
CarOptions ReadRoadCar(const Record& car);

}  // namespace kestrow
