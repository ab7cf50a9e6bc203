/*
 * Assembles the whole minigame under one root: cameras, managers, a shared object pool, the HUD
 * and one inactive level per mission. The pool is sized once from all missions, and each mission
 * then only records the poses at which its scenery is to stand. `parts` gathers the shared objects
 * and is handed to each mission, so it has to hold the cameras, the selective manager and the pool
 * before the first mission is built. The managers are configured last, when everything they refer
 * to exists.
 */
#include "minigames/airport/seat_jam/staging/jam_scene.h"

#include "engine/scene/scene.h"
#include "minigames/airport/seat_jam/jam_manager.h"
#include "minigames/airport/seat_jam/staging/jam_cast.h"
#include "minigames/airport/seat_jam/staging/jam_hud.h"
#include "minigames/airport/seat_jam/staging/jam_plane.h"
#include "minigames/airport/seat_jam/staging/jam_props.h"
#include "minigames/common/level_stage.h"

namespace kestrow::AirportJam {
namespace {

const Vec3 kFaceUp{90, 0, 0};
constexpr Color kOcean = Rgb(0x3a9ee8);
/// Above the hull.
constexpr float kSignHeight = 5;

/// Every cabin is centred on the world's origin. The view leaves room above it for the galley and the HUD.
AirportJamSettings BuildCameras(Node& root) {
  // Both cameras start from this pose and are orthographic, so the detection camera looks at the
  // cabin just as the visible one does.
  const Pose overhead{{0, 30, 0.8f}, kFaceUp};
  Camera& view = AddLevelCamera(root, {.pose = overhead, .shadowReach = 0, .haze = 200});
  // From the side, or the figures that lean back would be lit flat.
  LightingOf(root.GetScene()).toSun = Normalized(Vec3(-0.66f, 0.75f, 0.06f));
  view.sky = {kOcean, kOcean};
  Camera& detection = root.AddChild("DetectionCamera", overhead).Add<Camera>();
  // Disabled, so that it draws nothing. The floor receives it through its settings.
  detection.SetEnabled(false);
  view.orthographic = detection.orthographic = true;
  return {.levelCamera = view, .detectionCamera = detection};
}

// Gives each pooled node its pool component before `build` fills it. The words don't go through
// here, since they carry a component of their own.
Pool::AirportJamPoolData Scenery(std::string tag, void (*build)(Node&), int size = 1) {
  const auto pooled = [build](Node& node) {
    node.Add<Pool::AirportJamIPoolObjects>();
    build(node);
  };
  return {std::move(tag), pooled, size};
}

/// With enough of everything for the largest cabin.
Pool::AirportJamPoolSystem& BuildPool(Node& root, const std::vector<Mission>& missions) {
  GridCell most;
  int passengers = 0;
  for (const Mission& mission : missions) {
    // Takes the maximum of each axis by itself. Missions of 3 by 8 and 5 by 6 give 5 by 8, so 40
    // tiles, which is more than either needs but enough for both.
    most = {std::max(most.x, mission.gridSize.x), std::max(most.y, mission.gridSize.y)};
    // The explicit int is needed because size() returns an unsigned type, and std::max can't
    // deduce one type from the two.
    passengers = std::max<int>(passengers, mission.passengers.size());
  }
  const auto word = [](Node& node) { node.Add<Pool::AirportJamWordPooled>().textMesh = BuildWord(node); };
  auto& pool = root.AddChild("Pool").Add<Pool::AirportJamPoolSystem>();
  // The sizes must keep up with what PlanScenery and BuildMission ask for: a tile per cell, a wall
  // piece per row, and a word for each row's number and each seat column's letter.
  pool.pools = {Scenery(Pool::kGround, BuildGround, most.x * most.y),
                Scenery(Pool::kChair, BuildChair, passengers),
                {Pool::kChar, BuildPassenger, passengers},
                Scenery(Pool::kSkyModel, BuildSkyModel),
                Scenery(Pool::kClouds, BuildClouds),
                {Pool::kWord, word, most.x + most.y},
                Scenery(Pool::kPlaneMiddle, BuildPlaneMiddle, most.y),
                Scenery(Pool::kPlaneFront, BuildPlaneFront),
                Scenery(Pool::kPlaneBack, BuildPlaneBack),
                Scenery(Pool::kPlaneWing, BuildPlaneWing)};
  return pool;
}

/// The plane round the cabin, with the rows' numbers down its left wall and the letters behind the last row.
AirportJamEnvironmentGet PlanScenery(const Mission& mission, const AirportJamMovementManager& floor,
                                     AirportJamEnvironmentSet& set) {
  // The floor is centred on the origin, so both are negative: `left` is minus half its width and
  // `-front` is its back edge. They are read from the floor's settings, so the floor must be
  // configured by now.
  const float left = floor.settings.originPosition.x, front = floor.settings.originPosition.z;
  const Needs need{.isNeed = true, .parent = set.GetNode()};
  AirportJamEnvironmentGet scenery{set, need, need, need, need, need};

  scenery.skyModel.poses = {{kUp * -14.0f}};
  scenery.particleSystem.poses = {{{0, -8, -22}}};
  // The hull's half width relative to the narrowest one, whose floor reaches 3 from the middle.
  // With `left` at -5 it is 6.5 / 4.5, about 1.44.
  const float span = (kHullWall - left) / (kHullWall + 3);
  scenery.planeModels.blendShapes = HullWeight(mission.gridSize.x);
  // The nose grows longer with the hull but more slowly, and never gets shorter than modelled. A
  // span of 1.44 stretches it by 1.16, while anything up to 1.25 leaves it at 1.
  const Pose nose{.position = kForward * front, .scale = {1, 1, std::max(span * 0.8f, 1.0f)}};
  // The order is front, back, wings, and then one middle piece per row from the loop below. The
  // poses carry no tag, so only their position in the list tells the pieces apart. The wings have
  // no width of their own to blend, so they are scaled by the span instead.
  scenery.planeModels.poses = {nose, {kForward * -front}, {.scale = {span, 1, span}}};
  for (int y = 0; y < mission.gridSize.y; ++y) {
    const float z = floor.CenterOf({0, y}).z;
    scenery.planeModels.poses.push_back({kForward * z});
    // About halfway across the leaning side wall, whose top is 1.1 outside the floor.
    scenery.numbers.poses.push_back({{left - 0.53f, kSignHeight, z}, kFaceUp, Vec3(0.92f)});
  }
  for (const int x : mission.seatColumns)
    scenery.words.poses.push_back({{floor.CenterOf({x, 0}).x, kSignHeight, 0.85f - front}, kFaceUp});
  return scenery;
}

AirportJamMovementManager& BuildFloor(Node& node, const Mission& mission, const AirportJamSettings& scene) {
  auto& floor = node.Add<AirportJamMovementManager>();
  const Vec3 size = Vec3(mission.gridSize.x, 0, mission.gridSize.y) * Vorn_Pathfinding::kCellSize;
  // CenterOf depends on the grid and its origin, so this comes before the loop over the columns.
  floor.Configure({.detectionCamera = scene.detectionCamera,
                   .selectiveManager = scene.selectiveManager,
                   .gridSize = mission.gridSize,
                   .originPosition = size / -2.0f});
  for (int x = 0; x < mission.gridSize.x; ++x) {
    // A column without seats is an aisle and gets a carpet along its full length.
    if (!std::ranges::count(mission.seatColumns, x))
      AddRunner(node, kRight * floor.CenterOf({x, 0}).x, size.z);
  }
  return floor;
}

AirportJamSubLevel& BuildMission(Node& parent, const Mission& mission, const AirportJamSettings& scene,
                                 AirportJamEnvironmentSet& scenery) {
  // Starts inactive, as all missions are built up front and stand in the same place.
  Node& node = parent.AddChild("Mission").SetActive(false);
  auto& level = node.Add<AirportJamSubLevel>();
  // The floor comes before PlanScenery, which takes its origin and cell centres from it.
  AirportJamMovementManager& floor = BuildFloor(node, mission, scene);
  AirportJamSubLevelSettings parts{.mission = mission,
                                   .selectiveManager = scene.selectiveManager,
                                   .pathfindingManager = floor,
                                   .poolSystem = scene.poolManager,
                                   .groundParent = node.AddChild("Floor"),
                                   .chairParent = node.AddChild("Chairs"),
                                   .spawnContainer = node.AddChild("Passengers")};
  parts.envGet = PlanScenery(mission, floor, scenery);
  // Number 0 means no tutorial, and tutorialObject then keeps its default.
  if (mission.tutorialNumber != 0) parts.tutorialObject = BuildTutorial(node, mission);
  parts.infoText = BuildHint(node, mission);
  level.Configure(std::move(parts));
  return level;
}

}  // namespace

void BuildSeatJamScene(Scene& scene) { BuildSeatJamSceneFrom(scene, LoadMissions()); }

void BuildSeatJamSceneFrom(Scene& scene, const std::vector<Mission>& missions) {
  Node& root = scene.AddRoot("AirportJam");
  auto& manager = root.Add<AirportJamManager>();
  AirportJamSettings parts = BuildCameras(root);
  parts.selectiveManager = root.Add<SelectiveManager>();
  parts.poolManager = BuildPool(root, missions);
  parts.uiManager = BuildHud(root);

  auto& levels = root.AddChild("Missions").Add<AirportJamLevelManager>();
  parts.levelManager = levels;
  auto& scenery = root.AddChild("Scenery").Add<AirportJamEnvironmentSet>();
  scenery.poolSystem = parts.poolManager;
  AirportJamLevelManagerSettings shown{.manager = manager, .envSet = scenery};
  // Each mission copies references out of `parts`, so `parts` may only be moved from after this
  // loop.
  for (const Mission& mission : missions)
    shown.levels.emplace_back(BuildMission(levels.GetNode(), mission, parts, scenery));
  levels.Configure(std::move(shown));
  manager.Configure(std::move(parts));
}

}  // namespace kestrow::AirportJam
