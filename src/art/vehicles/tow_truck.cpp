#include "art/vehicles/tow_truck.h"

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/vehicles/fittings.h"
#include "art/vehicles/vehicles.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

using namespace palette;
using namespace fittings;

constexpr Color kTowYellow = Rgb(0xf6b81c);

// The cab of a small lorry, and a chassis that runs back under the bed.
void TowTruck(Coachwork& c) {
  c.SetHull(
      {.deck = {{1.0f, 1.35f}, {2.5f, 1.35f}}, .width = 2, .sill = 0.36f, .round = 0.17f, .taper = 0.02f},
      kTowYellow);
  c.AddCabin({.base = {1.1f, 2.2f},
              .roof = {1.1f, 2.02f},
              .height = 2.2f,
              .color = kTowYellow,
              .posts = 0,
              .lean = 0.04f});
  c.AddAxle({.z = 1.7f, .radius = 0.45f, .arch = kCharcoal, .steers = true});
  c.AddAxle({.z = -1.75f, .radius = 0.45f, .width = 0.5f, .arch = kCharcoal});
  c.body.Box({1.4f, 0.45f, 4.6f}, kCharcoal).Round(0).At(0, 0.7f, -1.3f);
  DomeBeacons(c, {0, 2.28f, 1.3f});
  RoundHeadlamps(c, 0.66f, 0.84f);
  Grille(c, 0.95f, {0.86f, 0.5f});
  Mirrors(c, 2.2f, kCharcoal);
  c.hull.deck.front().x = kTowBedEnd + 0.1f;
  TailLamps(c, 0.78f);
  Bumpers(c, kCharcoal);
}

/// Flat, with low rails, chequered plates at its back edge and a winch behind the cab.
void Bed(Model& m) {
  m.Box({2.2f, 0.16f, 4.6f}, kSteel).Round(0.03f).At(0, 0, -2.3f);
  m.Box({0.08f, 0.14f, 4.5f}, kTowYellow).Round(0).At(1.08f, 0.14f, -2.3f).Mirror();
  m.Box({2.2f, 0.05f, 0.35f}, kCharcoal).Round(0).At(0, 0.08f, -4.45f);
  m.Box({0.5f, 0.45f, 0.45f}, kCharcoal).Round(0.08f).At(0, 0.3f, -0.25f);
  m.Cylinder(0.17f, 0.6f, kTowYellow).Turn(0, 0, 90).At(0, 0.34f, -0.25f);
}

/// A hook on a short cable: what takes hold of the car.
void Hook(Model& m) {
  m.Cylinder(0.03f, 0.5f, kCharcoal).At(0, 0.25f, 0);
  m.Torus(0.1f, 0.035f, kSteel).Turn(90, 0, 0).Arc(270).At(0, -0.05f, 0);
}

}  // namespace

Vehicle& AddTowTruck(Node& parent, const Pose& pose) {
  Vehicle& truck = parent.AddChild("TowTruck", pose).Add<Vehicle>(CachedBlueprint("tow truck", TowTruck));
  Node& bed = truck.Body().AddChild("Bed", {.position = {0, 1.15f, 1.05f}});
  AddModel(bed, "TowTruckBed", Bed);
  Node& hook = truck.Body().AddChild("Hook", {.position = kTowHookRest});
  AddModel(hook, "TowHook", Hook, {.position = {0, 0.5f, 2.1f}});
  return truck;
}

}  // namespace kestrow
