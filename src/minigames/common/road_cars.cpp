#include "minigames/common/road_cars.h"

#include "engine/data/record.h"

namespace kestrow {
namespace {

CarOptions ReadCar(const Record& car) {
  return {.kind = car["kind"].Choice<CarKind>({{"Saloon", CarKind::Saloon},
                                               {"Hatchback", CarKind::Hatchback},
                                               {"Estate", CarKind::Estate},
                                               {"Coupe", CarKind::Coupe},
                                               {"Taxi", CarKind::Taxi},
                                               {"Pickup", CarKind::Pickup},
                                               {"Camper", CarKind::Camper}}),
          .color = car["color"].Colour(),
          .glazing = Glazing::Clear,
          .closeUp = true};
}

}  // namespace

std::vector<CarOptions> LoadRoadCars() {
  const Record file = Record::Load("levels/road_cars.json");
  std::vector<CarOptions> cars = file["cars"].List(ReadCar);
  if (cars.empty()) file["cars"].Fail("expected a car at least");
  return cars;
}

}  // namespace kestrow
