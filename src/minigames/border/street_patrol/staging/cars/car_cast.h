#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/cars/car_records.h"

namespace kestrow {
class CarUIIDCard;
class TowTruckController;
namespace CarTicket {
class CarDefinition;
}
}  // namespace kestrow

namespace kestrow::CopPatrol {

class StreetCop_GameManager;

struct CarCast {
  std::vector<Handle<CarTicket::CarDefinition>> cars;  ///< In the order of their records.
  std::vector<Handle<Node>> banknotes;                 ///< In each driver's hand, or empty.
  std::vector<int> bribeLines;                         ///< Each driver's own offer, or 0.
  Handle<TowTruckController> truck;
};

/// The parked cars, each with its driver if it has one, and the tow truck beyond them.
CarCast BuildCarCast(Node& patrol, StreetCop_GameManager& game, CarUIIDCard& card,
                     const std::vector<CarTicket::ParkedCarRecord>& cars);

}  // namespace kestrow::CopPatrol
