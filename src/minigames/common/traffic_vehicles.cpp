#include "minigames/common/traffic_vehicles.h"

#include "engine/physics/collider.h"

namespace kestrow {
namespace {

/// Long ones take longer to come round, so that the road is mostly cars.
constexpr std::pair<std::string_view, CarKind> kLongOnes[] = {{"Lorry", CarKind::Lorry},
                                                              {"Bus", CarKind::Bus}};

}  // namespace

bool IsTrafficKind(std::string_view kind) {
  return kind == "Car" || std::ranges::any_of(kLongOnes, [&](const auto& one) { return one.first == kind; });
}

CarOptions TrafficVehicle(std::string_view kind, int number) {
  CarOptions car = TrafficCar(number % kTrafficLooks);
  for (const auto& [name, long_one] : kLongOnes) {
    if (name == kind) car.kind = long_one;
  }
  return car;
}

float AddTrafficVehicle(Node& node, const CarOptions& options, std::string_view tag) {
  const Bounds bounds = AddCar(node, options).LocalBounds();
  node.tag = std::string(tag);
  // A little inside the body, as the cars' boxes always were, so that a brush past a mirror is no crash.
  const Vec3 size = bounds.Size() * Vec3(0.9f, 0.8f, 0.95f);
  node.Add<BoxCollider>(size).center = {bounds.Center().x, size.y / 2, bounds.Center().z};
  return size.z;
}

}  // namespace kestrow
