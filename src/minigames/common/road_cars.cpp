/*
 * Turns the records of a JSON file into car options, and reports a list without cars as a failure
 * of the file.
 */
#include "minigames/common/road_cars.h"

#include "engine/data/record.h"

namespace kestrow {

CarOptions ReadRoadCar(const Record& car) {
  // The names here are the ones the file may use; a new kind of car can't be written there until
  // it has a pair in this list.
  return {.kind = car["kind"].Choice<CarKind>({{"Saloon", CarKind::Saloon},
                                               {"Hatchback", CarKind::Hatchback},
                                               {"Estate", CarKind::Estate},
                                               {"Coupe", CarKind::Coupe},
                                               {"Taxi", CarKind::Taxi},
                                               {"Pickup", CarKind::Pickup},
                                               {"Camper", CarKind::Camper},
                                               {"Limousine", CarKind::Limousine}}),
          .color = car["color"].Colour(),
          .glazing = Glazing::Clear,
          .closeUp = true};
}

std::vector<CarOptions> LoadRoadCars() {
  const Record file = Record::Load("levels/road_cars.json");
  // The number handed on to the chase is a place in this list, so reordering the file changes
  // which car it means.
  std::vector<CarOptions> cars = file["cars"].List(ReadRoadCar);
  if (cars.empty()) file["cars"].Fail("expected a car at least");
  return cars;
}

}  // namespace kestrow
