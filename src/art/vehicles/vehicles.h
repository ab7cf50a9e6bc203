#pragma once

#include "art/model/palette.h"
#include "art/vehicles/vehicle.h"
#include "engine/render/model_picture.h"

/// Cars are about 3.8 long, 2 wide and 1.8 high, beside a person of 1.7. Lookups throw for an index that no
/// vehicle has.
namespace kestrow {

class Coachwork;
class Model;

inline constexpr int kPoliceCarCount = 12;

/// By the inventory's index. Its lights are off until `SetFlashing(true)`. `Finish::Plain` is for a car that
/// a chase shows from behind, a third of the screen wide at the most; any other finish is the fine one.
Vehicle& AddPoliceCar(Node& parent, int index, const Pose& pose = {}, Glazing glazing = Glazing::Tinted,
                      Finish finish = Finish::Fine);
/// Four wide by three high. Like all of these pictures it is drawn when first shown, and kept.
Sprite PoliceCarPicture(int index);

/// The lorry and the bus are 5 and 6 long, the limousine 4.6. Traffic has all up to the lorry; the border's
/// queue has the last four too.
enum class CarKind {
  Saloon,
  Hatchback,
  Estate,
  Coupe,
  Taxi,
  Pickup,
  Camper,
  IceCreamVan,
  Lorry,
  Bus,
  Crossover,
  Van,
  Limousine,
  Minivan,
};
inline constexpr int kCarKindCount = static_cast<int>(CarKind::Minivan) + 1;

struct CarOptions {
  CarKind kind = CarKind::Saloon;
  Color color = palette::kRed;
  Glazing glazing = Glazing::Tinted;
  /// About twice the triangles, for a car that fills the screen; with clear glazing, its seats, dashboard
  /// and console too, whose spots it marks (`Vehicle::Spot`).
  bool closeUp = false;
};

Vehicle& AddCar(Node& parent, const CarOptions& options, const Pose& pose = {});
/// Models those cars on all cores at once, for `AddCar` to find: a street's traffic, made one by one, would
/// wait for each in turn.
void MakeCarsAtOnce(const std::vector<CarOptions>& cars);
/// The same for every police car in that finish (see `AddPoliceCar`).
void MakePoliceCarsAtOnce(Finish finish, Glazing glazing = Glazing::Tinted);
Sprite CarPicture(const CarOptions& options);
/// Any number will do, and neighbours differ in kind and colour. All are the size of a car.
CarOptions TrafficCar(int number);
/// For a set's own mesh, with nothing that moves: `m.Add(ParkedCar, TrafficCar(3)).At(4, 0, 9)`.
void ParkedCar(Model& m, const CarOptions& options);

/// For a vehicle of one's own: runs `design` the first time that `name` is asked for, and keeps the result.
const Blueprint& CachedBlueprint(const std::string& name, const std::function<void(Coachwork&)>& design,
                                 Glazing glazing = Glazing::Tinted, Finish finish = Finish::Fine);
/// From the front quarter, as on a card.
Sprite VehiclePicture(const std::string& key, NodeTemplate build);

}  // namespace kestrow
