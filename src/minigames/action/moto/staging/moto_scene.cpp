/*
 * Builds the whole chase under one root from the loaded records: finish, bikes, road, traffic,
 * lean triggers, finale and HUD. The order matters, as BikeParts and references carry what one
 * step makes to the later ones. The level manager is added first, since nearly every part holds
 * it, and configured last, once the parts that it holds in turn exist.
 */
#include "minigames/action/moto/staging/moto_scene.h"

#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "art/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/static_merge.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "minigames/action/moto/moto_traffic.h"
#include "minigames/action/moto/staging/moto_bikes.h"
#include "minigames/action/moto/staging/moto_hud.h"
#include "minigames/action/moto/staging/moto_looks.h"
#include "minigames/common/road/chase_road.h"
#include "minigames/common/road/road_set.h"
#include "minigames/common/traffic_vehicles.h"

namespace kestrow::MotoLevel {
namespace {

constexpr int kTextGetaway = 27502;

constexpr int kLanes = 4;
constexpr float kRoadWidth = kLanes * sets::kLaneWidth;
constexpr float kPavement = 3.5f;
constexpr float kRunOut = 120;  ///< Of road beyond the finish.
constexpr float kBillboardGap = 140;

const ConstantForward::Settings kSwerve{
    .maxRotAngle = 32, .rotTime = 1, .rotSpeed = 1.6f, .fixBackMoveSpeed = 7};
const EnemyRotator::Settings kLean{
    .rotateTime = 0.45f, .fixBackTime = 0.7f, .rotationAmount = 16, .speed = 1};

/// Through town to `town`, and on out of it between fields: as much of it as the camera sees.
void BuildRoad(Node& root, Node& camera, float town, float length) {
  // The road starts 30 behind the origin, and so does the ground box below: `length + 60` long and
  // centred on `length / 2`, it runs from -30 to `length + 30`, with its top at height 0.
  AddChaseRoad(root, "Motorway", camera,
               {.lanes = kLanes,
                .pavement = kPavement,
                .seed = 5,
                .from = -30,
                .town = town,
                .billboardGap = kBillboardGap,
                .billboardSide = -1});
  // What a thrown bike and rider land on.
  root.AddChild("Ground", {.position = {0, -0.5f, length / 2}})
      .Add<BoxCollider>(Vec3(kRoadWidth + 12, 1, length + 60));
}

void BuildTraffic(MotoLevelManager& level, const MotoRecords& records) {
  std::vector<CarOptions> kinds;
  for (const TrafficGroup& group : records.traffic) {
    for (int i = 0; i < group.count; ++i) {
      const std::string& kind = records.datas.transforms.at(group.indexStart + i).name;
      // The size before the push is the car's running number over all groups, from 0.
      kinds.push_back(TrafficVehicle(kind, static_cast<int>(kinds.size())));
    }
  }
  MakeCarsAtOnce(kinds);
  // Runs on across the groups, so this pass must walk them in the same order as the first: after a
  // group of 3, the next one's first car takes kind 3.
  int number = 0;
  for (const TrafficGroup& group : records.traffic) {
    auto& resetter = level.GetNode().AddChild("TrafficGroup").Add<CarResetter>();
    CarResetter::Settings settings{.gameManager = level, .indexStart = group.indexStart};
    for (int i = 0; i < group.count; ++i) {
      const ETransform& pose = records.datas.transforms.at(group.indexStart + i);
      Node& node = resetter.GetNode().AddChild("TrafficCar", {.position = pose.pos});
      AddTrafficVehicle(node, kinds.at(static_cast<std::size_t>(number++)), tags::kCar);
      ConstantForward::Settings swerve = kSwerve;
      swerve.gameManager = level;
      // A sign rather than a flag: 1 left of the road's middle, -1 right of it or exactly on it.
      swerve.isLeft = pose.pos.x < 0 ? 1 : -1;
      swerve.moveSpeed = records.trafficSpeed;
      node.Add<ConstantForward>().Configure(swerve);
      settings.cars.emplace_back(node);
    }
    // Only now, with the list full: its car `i` stands at transform `indexStart + i`.
    resetter.Configure(std::move(settings));
  }
}

void BuildLeans(MotoLevelManager& level, const MotoRecords& records, Node& suspectLean) {
  for (const LeanPoint& point : records.leans) {
    Node& line = level.GetNode().AddChild("LeanTrigger", {.position = kForward * point.z});
    // As wide as the road, so that it is met in whichever lane.
    line.Add<BoxCollider>(Vec3(kRoadWidth, 3, 1)).isTrigger = true;
    EnemyRotator::Settings lean = kLean;
    lean.isLeft = point.isLeft;
    lean.rotateObject = suspectLean;
    lean.manager = level;
    line.Add<EnemyRotator>().Configure(lean);
  }
}

}  // namespace

void BuildMotoScene(Scene& scene) {
  const MotoRecords records = LoadMotoRecords();
  Node& root = scene.AddRoot("MotoChase");
  auto& level = root.Add<MotoLevelManager>();
  AddFinishGantry(level.GetNode(), "MotorwayExit",
                  {.z = records.finish, .width = kRoadWidth, .textId = kTextGetaway, .tag = tags::kFinish});

  BikeParts parts;
  MotoPathFollower& suspect = BuildSuspectBike(level, records, parts);
  // After the suspect's bike, as this reads `parts.suspect`, which is null until then; it fills in
  // the camera, chaser and kick parts used below.
  PlayerMotoController& police = BuildPoliceBike(level, records, parts);
  Camera& camera = *parts.camera;
  BuildRoad(root, camera.GetNode(), records.town, records.finish + kRunOut);
  BuildTraffic(level, records);
  BuildLeans(level, records, *suspect.settings.lean);
  ParticleEmitter& speedLines = AddSpeedLines(camera.GetNode(), level);
  BuildFinale(level, parts, speedLines);

  auto& progress = root.Add<MotoFinishUI>();
  // The finish as a distance along the suspect's own path, not as a plain z, since the path may
  // weave.
  MotoFinishUI::Settings route{.enemy = suspect,
                               .endValue = suspect.settings.path->ClosestDistance(kForward * records.finish)};
  MotoChaser::Settings chaser{.catchValue = records.catchValue,
                              .catchSpeed = records.catchSpeed,
                              .manager = level,
                              .controller = police,
                              .suspectUI = *parts.suspectTag};
  // Writes the bars and the label into `chaser` and `route`, so both are configured only after it.
  const HudParts hud = BuildHud(root, chaser, route);
  parts.chaser->Configure(chaser);
  progress.Configure(std::move(route));
  level.Configure({.tutorial = *hud.tutorial,
                   .waitPlay = *hud.waitPlay,
                   .accelerationRate = records.accelerationRate,
                   .speedLines = speedLines,
                   .motoController = police,
                   .levelCamera = camera,
                   .datas = records.datas});
}

}  // namespace kestrow::MotoLevel
