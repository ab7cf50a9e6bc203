/*
 * Builds the puzzle's tree of nodes from the stored records and links its components by handles
 * and events. Each level gets a waiting line, a taxiway and a grid, while the camera, the pool and
 * the officer are shared by all levels. Settings are handed over in stages: a level's own as it is
 * built, the grids' after the HUD has added its hints, and the manager's last, once the pool, the
 * levels and the UI exist. Framing the camera and building the scenery wait until a level opens.
 */
#include "minigames/airport/plane_jam/staging/plane_jam_scene.h"

#include "art/clips/acting.h"
#include "engine/scene/scene.h"
#include "minigames/airport/plane_jam/staging/fleet.h"
#include "minigames/airport/plane_jam/staging/gate_officer.h"
#include "minigames/airport/plane_jam/staging/gate_set.h"
#include "minigames/airport/plane_jam/staging/passengers.h"
#include "minigames/airport/plane_jam/staging/plane_jam_hud.h"
#include "minigames/common/level_stage.h"

namespace kestrow::PlaneJam {
namespace {

constexpr float kCameraPitch = 52;
// Each taxiway has this many plane objects, however many planes its level lists.
constexpr int kPlaneObjects = 3;

Camera& BuildCamera(Node& root) {
  Camera& camera =
      AddLevelCamera(root, {.pose = {.euler = {kCameraPitch, 0, 0}}, .shadowReach = 40, .haze = 300});
  camera.orthographic = true;
  return camera;
}

/// Whatever the camera's size, the taxiway lies just below the header and the lounge takes the rest.
void Frame(Camera& camera) {
  constexpr float kTaxiwayFromTop = 3.5f, kDistance = 16;
  Node& node = camera.GetNode();
  // The camera starts on the taxiway's line and slides down its own up axis. With a size of 10 it
  // moves 6.5, which leaves the taxiway 6.5 above the middle of the view and 3.5 below its upper
  // edge. Stepping back by `kDistance` does not change the scale, as the view is orthographic.
  node.SetPosition(kForward * kTaxiwayZ - node.Up() * (camera.orthographicSize - kTaxiwayFromTop) -
                   node.Forward() * kDistance);
}

// The z at which the view's lowest ray meets the floor, y = 0. From y = 8 and z = -2 along (0,
// -0.8, 0.6) that is -2 - 0.6 * 8 / -0.8 = 4. The ray must not run level, which the camera's pitch
// sees to, and the camera must be framed first.
float ViewEnd(const Camera& camera) {
  const Ray lowest = camera.ScreenRay({});
  return lowest.origin.z - lowest.direction.z * lowest.origin.y / lowest.direction.y;
}

// Made before the levels, since each of them reports its departures and its jams to this one
// officer.
GateOfficer& BuildOfficer(Node& root, PlaneJamManager& manager) {
  auto& officer = root.AddChild("GateOfficer").Add<GateOfficer>();
  officer.manager = manager;
  officer.figure = AddPlayerOfficer(officer.GetNode(), {{3.25f, 0, 1.45f}, {-12, 200, 0}, Vec3(0.95f)});
  officer.figure->Wear(officer.figure->GetOutfit().SeenSmall());
  SetDefaultClip(*officer.figure, "ProudIdle");
  manager.Ended().Add(officer, &GateOfficer::OnEnded);
  return officer;
}

/// The grid's settings wait for the HUD's hints; the scene gives them last.
MoveSettings GridSettings(PlaneLevel& level, const PlaneJamLevelDataSc& data) {
  MoveSettings grid{.planeLevel = level, .ManFeatureList = data.mens};
  // Slots are written after the floor, so a cell listed in both ends as a slot. A cell in neither
  // gets no tile and is a wall. The extra slots are not marked here; the line changes their tiles
  // when the booster opens them.
  for (const GridCell cell : data.floor) grid.tilemap[cell] = Tile::Free;
  for (const GridCell cell : data.slots) grid.tilemap[cell] = Tile::Slot;
  return grid;
}

WaitingLineController& BuildLine(PlaneLevel& level, const PlaneJamLevelDataSc& data) {
  auto& line = level.GetNode().AddChild("Line").Add<WaitingLineController>();
  WaitingLineSettings slots{.planeLevel = level};
  // One count runs through both lists: with five slots and two extra ones the ids are 0 to 4, then
  // 5 and 6. The line appends the extra points to its list and uses the id as an index, so a gap
  // or a fresh start at 0 would hit the wrong slot.
  int id = 0;
  for (const GridCell slot : data.slots) slots.pointList.push_back({id++, SlotPlace(slot)});
  for (const GridCell slot : data.extraSlots) {
    slots.ExtraPointList.push_back({id++, SlotPlace(slot)});
    slots.extraPointObjects.emplace_back(AddExtraPad(line.GetNode(), slot));
  }
  line.Configure(std::move(slots));
  return line;
}

// Also writes the four stops into the level's `parts`, so it has to run before these are moved
// into the level. The stops run along x from -10, where a plane first appears, to 11.
PlaneController& BuildTaxiway(PlaneLevel& level, PlaneLevelSettings& parts) {
  Node& node = level.GetNode().AddChild("Taxiway");
  // The return type is spelled out because a lambda would otherwise deduce `Node` and return by
  // value.
  const auto stop = [&node](float x) -> Node& { return node.AddChild("Stop", {{x, 0, kTaxiwayZ}}); };
  parts.firstPlaneTransform = stop(-10);
  parts.NextPlaneTransform = stop(-4.6f);
  parts.CurrentPlaneTransform = stop(0.9f);
  parts.CompletedPlaneTransform = stop(11);

  auto& taxiway = node.Add<PlaneController>();
  PlaneControllerSettings planes{.planeLevel = level, .planeDoorTransform = node.AddChild("Door", {kDoor})};
  for (int i = 0; i < kPlaneObjects; ++i) planes.planes.emplace_back(AddPlane(node));
  taxiway.Configure(std::move(planes));
  return taxiway;
}

/// A puzzle, with the settings of its grid, which the scene gives once the HUD has added its hints.
struct BuiltLevel {
  PlaneLevel& level;
  MoveSettings grid;
};

BuiltLevel BuildLevel(PlaneJamLevelManager& levels, PlaneJamManager& manager, Camera& camera,
                      const PlaneJamLevelDataSc& data, GateOfficer& officer) {
  auto& level = levels.GetNode().AddChild("Level").SetActive(false).Add<PlaneLevel>();
  PlaneLevelSettings parts{.manager = manager, .CamOrthoSize = data.CamOrthoSize};
  parts.moveController = level.GetNode().AddChild("Grid").Add<MoveController>();
  parts.waitLine = BuildLine(level, data);
  parts.planeController = BuildTaxiway(level, parts);
  // Fetched before `parts` is moved away, as the line's event is wired after that.
  WaitingLineController& line = *parts.waitLine;
  level.Configure(std::move(parts));
  // A play sees one level, so only that one gets its scenery.
  level.opened.Add(level, [&level, &manager, &camera] {
    // `Frame` works from the camera's size at this moment, and `ViewEnd` from the pose that
    // `Frame` sets, so the order matters.
    Frame(camera);
    BuildGate(level.GetNode(), manager.GetLevelData(), ViewEnd(camera));
  });
  level.planeLeaving.Add(officer, &GateOfficer::OnPlaneLeaving);
  line.jammed.Add(officer, &GateOfficer::OnJammed);
  return {level, GridSettings(level, data)};
}

}  // namespace

void BuildPlaneJamScene(Scene& scene) {
  Node& root = scene.AddRoot("PlaneJam");
  auto& manager = root.Add<PlaneJamManager>();
  PlaneJamRecords records = LoadPlaneJamRecords();
  Camera& camera = BuildCamera(root);
  // Only the list of levels is moved out of `records`; the two counts are read from it afterwards
  // and are untouched. From here on the levels are found in `parts.LevelData`.
  PlaneJamSettings parts{.LevelData = std::move(records.levels),
                         .Cam = camera,
                         .undoCount = records.undoCount,
                         .extraSpaceCount = records.extraSpaceCount};
  auto& pool = root.AddChild("Pool").Add<PlaneJamManPool>();
  pool.Man = BuildPassenger;
  parts.manPool = pool;

  GateOfficer& officer = BuildOfficer(root, manager);
  auto& levels = root.AddChild("Levels").Add<PlaneJamLevelManager>();
  parts.levelManager = levels;
  std::vector<BuiltLevel> built;
  for (const PlaneJamLevelDataSc& data : parts.LevelData) {
    built.push_back(BuildLevel(levels, manager, camera, data, officer));
    levels.levelList.emplace_back(built.back().level);
  }
  // Needs at least one level, as `front` of an empty vector is undefined. The references into
  // `built` are taken after the loop, when no further `push_back` can move its elements.
  parts.uiManager = BuildHud(root, manager, levels, {built.front().level, built.front().grid, camera});
  // The first grid now holds the tutorial's hints. Configured any earlier, it would have been
  // given its settings without them.
  for (BuiltLevel& level : built) level.level.settings.moveController->Configure(std::move(level.grid));
  manager.Configure(std::move(parts));
}

}  // namespace kestrow::PlaneJam
