#include "minigames/border/pull_over/staging/pull_over_road.h"

#include "art/effects/effects.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "art/vehicles/airliner.h"
#include "art/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/static_merge.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "minigames/border/pull_over/air_plane_flight.h"
#include "minigames/common/billboard.h"
#include "minigames/common/road_cars.h"

namespace kestrow::PullOver {
namespace {

using namespace palette;

constexpr float kRoadFrom = -40, kRoadTo = 200;
constexpr int kRoadLanes = 3;                      ///< The shoulder, where cars are stopped, and two lanes.
constexpr float kLaneStart = 100, kLaneEnd = -40;  ///< Along z in the road's space: cars come at the camera.
const Vec2 kBadgeUnits{240, 240};
constexpr float kBadgeUnit = 1 / 180.0f, kBadgeAbove = 0.7f;

void BuildVerges(Node& set) {
  for (float z = kRoadFrom + 12; z < kRoadTo; z += 22) {
    sets::AddTree(set, {.position = {6.5f, kGroundY, z}},
                  z > 60 ? sets::TreeKind::Pine : sets::TreeKind::Round);
    sets::AddTree(set, {.position = {-13.5f, kGroundY, z + 9}}, sets::TreeKind::Tall);
  }
  for (float z = kRoadFrom + 4; z < 50; z += 7) sets::AddBush(set, {.position = {4.2f, kGroundY, z}});
  AddBillboard(set, {{-12, kGroundY, 40}, {0, 15, 0}}, {.width = 4, .legs = 2.6f});
  AddBillboard(set, {{7.5f, kGroundY, 62}, {0, -20, 0}}, {.width = 4, .legs = 2.6f});
  sets::AddControlTower(set, {{-70, kGroundY, 170}, {0, 30, 0}});
}

void BuildSetPieces(Node& set) {
  sets::AddGround(set, {.position = {0, kGroundY - 0.01f, 60}});
  for (float z = kRoadFrom; z < kRoadTo; z += sets::kStretchLength) {
    sets::AddRoad(set, {.position = {kLaneX[0], kGroundY, z + sets::kStretchLength / 2}},
                  {.length = sets::kStretchLength, .lanes = kRoadLanes});
  }
  BuildVerges(set);
}

/// The badge over a car: a ring that fills while the radar holds the car, then its speed on a coloured disc.
PullOverSpeedIndicator& AddBadge(Node& car, float height) {
  Node& canvas = AddWorldCanvas(
      car, "SpeedBadge", kBadgeUnits,
      {.position = {0, height + kBadgeAbove, 0}, .euler = {0, 180, 0}, .scale = Vec3(kBadgeUnit)});
  auto& badge = canvas.Add<PullOverSpeedIndicator>();
  Graphic& ring = kit::AddRing(canvas, "Ring", Stretched(), {.tone = kit::kGold});
  Graphic& disc = AddShape(canvas, "Disc", Stretched(20), kit::Capsule(kSnow, 8));
  badge.Configure({.speedText = kit::AddText(disc.GetNode(), "Speed", Stretched(), "", kit::Outlined(120)),
                   .countDownImg = ring,
                   .speedImage = disc});
  canvas.SetActive(false);
  return badge;
}

/// Wisps out of the driver's window, drifting up and out past the window camera a few decimetres off: the
/// smoker's one clue before a test, so they are plain to see, yet soft and thinning as they spread, so that
/// his face shows through them.
ParticleEmitter& AddWindowSmoke(Node& body, Vec3 window) {
  Node& node = body.AddChild("WindowSmoke", {.position = window});
  return node.Add<ParticleEmitter>(
      ParticleOptions{.rate = 10,
                      .loop = true,
                      .playOnEnable = false,
                      .lifetime = {1.6f, 2.2f},
                      .speed = {0.35f, 0.6f},
                      .direction = Normalized(Vec3(-0.6f, 1, 0)),
                      .spread = 25,
                      .area = {0.1f, 0.05f, 0.25f},
                      .gravity = -0.15f,
                      .drag = 0.4f,
                      .size = {0.16f, 0.24f},
                      .endSize = 4,
                      .grow = 0.2f,
                      .fade = 0.6f,
                      .colors = {palette::kSnow.WithAlpha(0.5f), palette::kSteel.WithAlpha(0.4f)},
                      .spin = {-20, 20},
                      .shape = ParticleShape::Soft});
}

PullOverCar& AddTrafficCar(Node& road, int carValue, const CarOptions& options, PullOverUIController& ui) {
  Node& node = road.AddChild("Car" + std::to_string(carValue));
  Vehicle& vehicle = AddCar(node, options);
  const Bounds bounds = vehicle.LocalBounds();
  node.Add<BoxCollider>(bounds.Size()).center = bounds.Center();
  PullOverSpeedIndicator& badge = AddBadge(node, bounds.max.y);
  ParticleEmitter& smoke = AddWindowSmoke(vehicle.Body(), {-0.9f, 1.2f, 0.2f});
  // The window camera stands outside the driver's door, a step ahead of him, and looks in at his face a
  // little from below: square enough to the window that the pillar before the windscreen stays off his face,
  // and low enough that the roof's edge stays above the head of a tall driver.
  const Vec3 seat = road.ToLocal(vehicle.DriverSeat().Position()) - node.LocalPosition();
  const Vec3 face = kStopSpot + Vec3(-seat.x, seat.y + 1.05f, -seat.z);
  const Vec3 eye = face + Vec3(2.3f, -0.08f, -0.5f);
  auto& car =
      node.Add<PullOverCar>(PullOverCarSettings{.carValue = carValue,
                                                .camPosition = {eye, ToEuler(LookRotation(face - eye))},
                                                .vehicle = vehicle,
                                                .smokeParticle = smoke,
                                                .indicator = badge,
                                                .uiController = ui,
                                                .driverSeatTransform = vehicle.DriverSeat()});
  node.SetActive(false);
  return car;
}

}  // namespace

void BuildSet(Node& road) {
  Node& set = road.AddChild("Roadside");
  BuildSetPieces(set);
  MergeStatic(set);
}

PullOverCarController& BuildTraffic(Node& road, const PullOverRecords& records, PullOverUIController& ui,
                                    RoleDistributor& roles) {
  auto& controller = road.Add<PullOverCarController>();
  const std::vector<CarOptions> cars = LoadRoadCars();
  std::vector<CarOptions> pool;
  for (const int value : records.cars) pool.push_back(cars.at(value));
  MakeCarsAtOnce(pool);
  PullOverCarController::Settings traffic{.driverManager = roles};
  for (const int value : records.cars)
    traffic.carArray.push_back(AddTrafficCar(road, value, cars.at(value), ui));
  for (int lane = 0; lane < 2; ++lane) {
    traffic.carStartPositions[lane] = road.ToWorld({kLaneX[lane], kGroundY, kLaneStart});
    traffic.carEndPositions[lane] = road.ToWorld({kLaneX[lane], kGroundY, kLaneEnd});
  }
  controller.Configure(std::move(traffic));
  return controller;
}

AirPlaneFlight& BuildPlanes(Node& root) {
  auto& flight = root.AddChild("Planes").Add<AirPlaneFlight>();
  auto& path = root.AddChild("FlightPath")
                   .Add<SplinePath>(std::vector<Vec3>{
                       {70, 34, 190}, {30, 28, 140}, {-15, 22, 110}, {-70, 14, 120}, {-140, 6, 150}});
  AirPlaneFlight::Settings flights{.flightPath = path, .speed = 16, .maxPoint = path.Length()};
  const Color liveries[] = {kBlue, kRed};
  for (int i = 0; i < 2; ++i) {
    Airliner& plane =
        AddToyAirliner(flight.GetNode(), {.color = liveries[i], .fineness = 0.5f}, {.scale = Vec3(6)});
    flights.planes[i] = plane.GetNode();
    plane.GetNode().SetActive(false);
  }
  flight.Configure(std::move(flights));
  return flight;
}

}  // namespace kestrow::PullOver
