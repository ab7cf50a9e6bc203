/*
 * Assembles the tank chase from its records in an order that the parts depend on. The getaway car
 * comes first, because the settings need it and its path; BuildTank then reads it from the
 * settings and adds the camera's mount. The HUD completes the gun and adds its bar and tutorial,
 * and only then are the settings handed to the level.
 */
#include "minigames/action/tank/staging/tank_scene.h"

#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/static_merge.h"
#include "engine/scene/scene.h"
#include "minigames/action/tank/staging/tank_hud.h"
#include "minigames/action/tank/staging/tank_props.h"
#include "minigames/action/tank/staging/tank_vehicles.h"
#include "minigames/action/tank/tank_traffic.h"
#include "minigames/common/billboard.h"
#include "minigames/common/road/road_set.h"

namespace kestrow::TankLevel {
namespace {

constexpr int kTextCityLimits = 15500;

constexpr int kLanes = 4;
constexpr float kRoadWidth = kLanes * sets::kLaneWidth;
constexpr float kPavement = 3.5f;
constexpr float kRunOut = 90;  ///< Of road beyond the finish.
constexpr float kBillboardGap = 120;

void BuildAvenue(Node& root, float length) {
  AddAvenue(root, "Avenue",
            {.street = {.length = length, .lanes = kLanes, .pavement = kPavement, .seed = 7},
             .billboardsFrom = kBillboardGap / 2,
             .billboardsTo = length,
             .billboardGap = kBillboardGap});

  // Colliders without a model, on the same layer as the cars. Each is 4 wide and centred 2 beyond
  // the pavement, so its inner face runs along the pavement's outer edge.
  for (const float side : {-1, 1}) {
    Node& fronts =
        root.AddChild("HouseFronts", {.position = {side * (kRoadWidth / 2 + kPavement + 2), 0, length / 2}});
    fronts.layer = kTargetLayer;
    fronts.Add<BoxCollider>(Vec3(4, 16, length));
  }
}

}  // namespace

void BuildTankScene(Scene& scene) {
  const TankRecords records = LoadTankRecords();
  Node& root = scene.AddRoot("TankChase");
  auto& level = root.Add<TankGameManager>();
  BuildAvenue(root, records.finish + kRunOut);
  AddFinishGantry(
      root, "CityLimits",
      {.z = records.finish, .width = kRoadWidth, .textId = kTextCityLimits, .tag = tags::kFinish});
  TankCarPathFollower& enemy = BuildGetawayCar(level, records);
  // The end is measured along the getaway car's own path, at the point closest to 3 m before the
  // finish: a finish at 600 gives the point nearest z = 597.
  TankGameManager::Settings settings{
      .enemy = enemy, .pathEndValue = enemy.settings.path->ClosestDistance(kForward * (records.finish - 3))};
  TankGun gun = BuildTank(level, settings, records.tank);
  BuildTraffic(level, records);
  BuildHud(root, settings, std::move(gun));
  level.Configure(std::move(settings));
}

}  // namespace kestrow::TankLevel
