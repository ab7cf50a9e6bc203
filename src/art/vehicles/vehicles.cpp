/*
 * Builds car models, keeps them as Blueprints in one static map by name and glazing, and puts
 * vehicles made from them into the scene. AddCar and AddPoliceCar make a key and a design, look
 * the key up and draft the meshes on a miss. MakeCarsAtOnce and MakePoliceCarsAtOnce fill the same
 * map beforehand under the same keys, drafting on many threads but touching the map only from the
 * calling one. The map has no lock, so calls that reach it must not overlap.
 */
#include "art/vehicles/vehicles.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "art/vehicles/designs.h"
#include "engine/base/all_cores.h"

namespace kestrow {
namespace {

using namespace designs;
using namespace palette;

// Raising the count without adding an entry would leave a null pointer at the end, which `at` lets
// through.
constexpr std::array<void (*)(Coachwork&), kPoliceCarCount> kPoliceCars{
    Cruiser, Ranger, Wagon, Muscle, Stately, NightJet, Racer, Neon, Monster, Armoured, HotRod, Skyliner};

// In the order of CarKind, whose number is the index: Taxi is 4 in both.
constexpr std::array<void (*)(Coachwork&, Color), kCarKindCount> kCars{
    Saloon,      Hatchback, Estate, Coupe,     Taxi, Pickup,    Camper,
    IceCreamVan, Lorry,     Bus,    Crossover, Van,  Limousine, Minivan};

// Glazing is left out because the map's key holds it separately. A new option that changes the
// model has to go in here, or different cars would share one blueprint.
std::string KeyOf(const CarOptions& options) {
  return fmt::format("car {} {} {}", static_cast<int>(options.kind), Hex(options.color), options.closeUp);
}

Finish FinishOf(const CarOptions& options) { return options.closeUp ? Finish::Fine : Finish::Plain; }

Blueprint Draft(const std::function<void(Coachwork&)>& design, Glazing glazing, Finish finish) {
  Model model;
  Coachwork coachwork(model, glazing, finish);
  design(coachwork);
  return coachwork.Complete();
}

void Design(Coachwork& c, const CarOptions& options) {
  kCars.at(static_cast<size_t>(options.kind))(c, options.color);
}

/// With `distant`, the copy for a car of the traffic seen far off too.
Blueprint DraftAll(const std::function<void(Coachwork&)>& design, Glazing glazing, Finish finish,
                   bool distant = false) {
  Blueprint blueprint = Draft(design, glazing, finish);
  // The design runs again for each coarser copy, so it must be repeatable; only the mesh of those
  // runs is kept.
  blueprint.farMesh = Draft(design, glazing, Finish::Rough).mesh;
  if (distant) blueprint.distantMesh = Draft(design, glazing, Finish::Distant).mesh;
  return blueprint;
}

/// A police car is plain only where asked to be, and fine otherwise.
Finish PoliceFinish(Finish asked) { return asked == Finish::Plain ? asked : Finish::Fine; }

// Keyed by the finish really used: Fine and Rough both give "police 3", Plain gives "police 3
// plain".
std::string PoliceKeyOf(int index, Finish finish) {
  return fmt::format("police {}{}", index, PoliceFinish(finish) == Finish::Plain ? " plain" : "");
}

/// Whatever its finish, its lamps stay as round as the fine one's.
std::function<void(Coachwork&)> PoliceDesign(int index) {
  // An index outside 0 to 11 throws here, before the lookup, so AddPoliceCar fails without leaving
  // a child node behind.
  return [design = kPoliceCars.at(index)](Coachwork& c) {
    c.KeepLampsFine();
    design(c);
  };
}

/// Only a car as the traffic has it: a close-up one is for filling the screen.
bool SeenDistant(const CarOptions& options) { return !options.closeUp; }

// A std::map leaves its elements in place when others are added, so references handed out stay
// valid.
std::map<std::pair<std::string, Glazing>, Blueprint>& Kept() {
  static std::map<std::pair<std::string, Glazing>, Blueprint> kept;
  return kept;
}

const Blueprint& Cached(const std::string& name, const std::function<void(Coachwork&)>& design,
                        Glazing glazing, Finish finish, bool distant) {
  if (const auto found = Kept().find({name, glazing}); found != Kept().end()) return found->second;
  // The right side is evaluated first, so a design that throws leaves no empty entry behind.
  return Kept()[{name, glazing}] = DraftAll(design, glazing, finish, distant);
}

}  // namespace

// The finish is no part of the key: a second call with the same name and glazing gets the first
// result whatever finish it asks for, so the name has to tell finishes apart.
const Blueprint& CachedBlueprint(const std::string& name, const std::function<void(Coachwork&)>& design,
                                 Glazing glazing, Finish finish) {
  return Cached(name, design, glazing, finish, false);
}

void MakeCarsAtOnce(const std::vector<CarOptions>& cars) {
  std::vector<CarOptions> missing;
  for (const CarOptions& car : cars) {
    const auto same = [&](const CarOptions& other) {
      return KeyOf(other) == KeyOf(car) && other.glazing == car.glazing;
    };
    if (!Kept().contains({KeyOf(car), car.glazing}) && std::ranges::none_of(missing, same))
      missing.push_back(car);
  }
  // Sized beforehand, so each job writes a slot of its own and needs no lock.
  std::vector<Blueprint> drafted(missing.size());
  OnAllCores(missing.size(), [&](std::size_t i) {
    const CarOptions& car = missing[i];
    drafted[i] =
        DraftAll([&](Coachwork& c) { Design(c, car); }, car.glazing, FinishOf(car), SeenDistant(car));
  });
  for (std::size_t i = 0; i < missing.size(); ++i)
    Kept()[{KeyOf(missing[i]), missing[i].glazing}] = std::move(drafted[i]);
}

Sprite VehiclePicture(const std::string& key, NodeTemplate build) {
  return PictureOf("vehicles/" + key, std::move(build),
                   {.width = 384, .height = 288, .yaw = 42, .pitch = 17, .margin = 0.03f});
}

void MakePoliceCarsAtOnce(Finish finish, Glazing glazing) {
  std::vector<int> missing;
  for (int index = 0; index < kPoliceCarCount; ++index) {
    if (!Kept().contains({PoliceKeyOf(index, finish), glazing})) missing.push_back(index);
  }
  std::vector<Blueprint> drafted(missing.size());
  OnAllCores(missing.size(), [&](std::size_t i) {
    drafted[i] = DraftAll(PoliceDesign(missing[i]), glazing, PoliceFinish(finish));
  });
  for (std::size_t i = 0; i < missing.size(); ++i)
    Kept()[{PoliceKeyOf(missing[i], finish), glazing}] = std::move(drafted[i]);
}

Vehicle& AddPoliceCar(Node& parent, int index, const Pose& pose, Glazing glazing, Finish finish) {
  const Blueprint& blueprint =
      CachedBlueprint(PoliceKeyOf(index, finish), PoliceDesign(index), glazing, PoliceFinish(finish));
  return parent.AddChild("PoliceCar", pose).Add<Vehicle>(blueprint);
}

Sprite PoliceCarPicture(int index) {
  return VehiclePicture(fmt::format("police {}", index), [=](Node& root) { AddPoliceCar(root, index); });
}

Vehicle& AddCar(Node& parent, const CarOptions& options, const Pose& pose) {
  const auto design = [&](Coachwork& c) { Design(c, options); };
  const Blueprint& blueprint =
      Cached(KeyOf(options), design, options.glazing, FinishOf(options), SeenDistant(options));
  return parent.AddChild("Car", pose).Add<Vehicle>(blueprint);
}

Sprite CarPicture(const CarOptions& options) {
  // The glazing becomes Tinted whatever the options say, so the picture's key can do without it.
  const CarOptions shown{.kind = options.kind, .color = options.color, .closeUp = true};
  return VehiclePicture(KeyOf(shown), [=](Node& root) { AddCar(root, shown); });
}

CarOptions TrafficCar(int number) {
  // Nine colours and eight kinds come round together only after 72 cars.
  constexpr std::array kPaints{kRed, kTeal, kOrange, kPurple, kGreen, kPink, kSky, kCoral, kLime};
  // Unsigned, so that a negative number still gives valid indexes. For 13, the kind is 13 % 8 = 5,
  // Pickup, and the paint 13 % 9 = 4, kGreen.
  const auto turn = static_cast<unsigned>(number);
  const auto kind = static_cast<CarKind>(turn % static_cast<unsigned>(CarKind::Lorry));
  return {.kind = kind, .color = kind == CarKind::Taxi ? kGold : kPaints[turn % kPaints.size()]};
}

// Models into the caller's mesh on each call, past the map, and with tinted glazing whatever the
// options say.
void ParkedCar(Model& m, const CarOptions& options) {
  Coachwork coachwork(m, Glazing::Tinted, FinishOf(options));
  Design(coachwork, options);
}

}  // namespace kestrow
