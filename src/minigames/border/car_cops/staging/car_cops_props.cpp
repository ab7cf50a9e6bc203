#include "minigames/border/car_cops/staging/car_cops_props.h"

#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "art/vehicles/vehicles.h"
#include "minigames/common/chosen.h"

namespace kestrow::CarCops {
namespace {

using namespace palette;

/// The car is one solid mesh, so the trunk cannot be sunk into it: the open trunk is a dark floor laid flush
/// on the deck, shaded darker towards its edges as a hollow is, inside a low rim. (Walls a quarter of a unit
/// tall stood on the deck like a box.)
constexpr float kRimHeight = 0.05f;
constexpr float kWellLength = 0.78f;
constexpr float kLidOpen = 72;

void Well(Model& m, Vec2 size, Color paint) {
  const float wall = 0.05f;
  const Color hollow = Darker(kCharcoal, 0.25f);
  m.Box({size.x, 0.02f, size.y}, hollow).Round(0).At(0, 0.01f, 0);
  m.Box({size.x - 2.5f * wall, 0.021f, size.y - 2.5f * wall}, Lighter(kCharcoal, 0.1f))
      .Round(0)
      .At(0, 0.011f, 0);
  for (const float side : {-1.0f, 1.0f}) {
    m.Box({wall, kRimHeight, size.y}, Darker(paint, 0.2f))
        .Round(0.015f)
        .At(side * (size.x - wall) / 2, kRimHeight / 2, 0);
    m.Box({size.x, kRimHeight, wall}, Darker(paint, 0.2f))
        .Round(0.015f)
        .At(0, kRimHeight / 2, side * (size.y - wall) / 2);
  }
}

void Lid(Model& m, Vec2 size, Color paint) {
  // Its hinge is at the origin, and it reaches back along -z; shut, it lies on the rim.
  m.Box({size.x + 0.04f, 0.04f, size.y + 0.04f}, paint).Round(0.02f).At(0, 0.02f, -size.y / 2);
  m.Box({0.3f, 0.03f, 0.05f}, kSilver).Round(0.012f).At(0, 0.035f, -size.y + 0.04f);
}

}  // namespace

Trunk AddTrunk(Vehicle& car, Color paint) {
  const Pose& spot = car.Spot(vehicle_spot::kBootLid);
  const Bounds bounds = car.LocalBounds();
  const Vec2 size{bounds.Size().x - 0.5f, kWellLength};
  const std::string colour = fmt::format("{:.3f}{:.3f}{:.3f}", paint.r, paint.g, paint.b);
  Node& well = AddModel(car.Body(), "TrunkWell" + colour, [=](Model& m) { Well(m, size, paint); },
                        {.position = spot.position});
  const Vec3 hinge{0, kRimHeight, size.y / 2};
  Node& lid =
      AddModel(well, "TrunkLid" + colour, [=](Model& m) { Lid(m, size, paint); }, {.position = hinge});
  return {.well = well,
          .lid = lid,
          .closed = {hinge, {}},
          .open = {hinge, {kLidOpen, 0, 0}},
          .width = size.x - 0.1f};
}

void BuildRoadside(Node& root, float laneZ) {
  Node& set = root.AddChild("Roadside");
  const float roadZ = laneZ + sets::kLaneWidth / 2;
  sets::AddGround(set, {.position = {0, -0.01f, 20}});
  for (float x = -60; x < 70; x += 24)
    sets::AddRoad(set, {.position = {x, 0, roadZ}, .euler = {0, 90, 0}}, {.length = 24});
  for (float x = -48; x < 60; x += 24)
    sets::AddPavement(set, {.position = {x, 0, laneZ - sets::kLaneWidth / 2 - 2}, .euler = {0, -90, 0}},
                      {.length = 24});
  for (float x = -36; x < 40; x += 9) {
    sets::AddTree(set, {.position = {x, 0, roadZ + 8}}, sets::TreeKind::Round);
    sets::AddBush(set, {.position = {x + 4.5f, 0, roadZ + 5.2f}});
  }
  // Behind the officer, clear of the camera's way to the road.
  for (const float x : {-25.0f, -13.0f, 14.0f, 27.0f})
    sets::AddTree(set, {.position = {x, 0, laneZ - 8}}, sets::TreeKind::Tall);
  sets::AddSign(set, {.position = {-7.5f, 2.3f, laneZ - 3.2f}, .euler = {0, 180, 0}},
                {.pictograms = {sets::Pictogram::Plane, sets::Pictogram::Left},
                 .color = kBlue,
                 .ink = kWhite,
                 .mount = sets::Mount::Posts});
  for (const float x : {5.6f, 6.4f, 7.2f}) sets::AddTrafficCone(set, {.position = {x, 0, laneZ - 2.3f}});
  sets::AddStreetLamp(set, {.position = {-3.5f, 0, laneZ - 3.4f}, .euler = {0, 0, 0}});
  MergeStatic(set);
  AddPoliceCar(root, ChosenPoliceCar(), {.position = {8.5f, 0, laneZ - 3.6f}, .euler = {0, -100, 0}})
      .SetFlashing(true);
}

}  // namespace kestrow::CarCops
