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
constexpr int kPlaneObjects = 3;

/// Dear enough for the squared distance to guide the search without misleading it. Slots cost more still, so
/// that nobody cuts through a man who is waiting.
constexpr std::array<TileAndMovementCost, kTileCount> kTiles = {{
    {true, 200},  // Slot
    {true, 200},  // ExtraSlot
    {false},      // Taken
    {true, 20},   // Free
    {true, 20},   // Seeker
}};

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
  node.SetPosition(kForward * kTaxiwayZ - node.Up() * (camera.orthographicSize - kTaxiwayFromTop) -
                   node.Forward() * kDistance);
}

float ViewEnd(const Camera& camera) {
  const Ray lowest = camera.ScreenRay({});
  return lowest.origin.z - lowest.direction.z * lowest.origin.y / lowest.direction.y;
}

GateOfficer& BuildOfficer(Node& root, PlaneJamManager& manager) {
  auto& officer = root.AddChild("GateOfficer").Add<GateOfficer>();
  officer.manager = manager;
  officer.figure = AddPlayerOfficer(officer.GetNode(), {{3.25f, 0, 1.45f}, {-12, 200, 0}, Vec3(0.95f)});
  officer.figure->Wear(officer.figure->GetOutfit().SeenSmall());
  SetDefaultClip(*officer.figure, "ProudIdle");
  manager.Ended().Add(officer, &GateOfficer::OnEnded);
  return officer;
}

MoveController& BuildGrid(PlaneLevel& level, const PlaneJamLevelDataSc& data) {
  auto& grid = level.GetNode().AddChild("Grid").Add<MoveController>();
  grid.planeLevel = level;
  grid.tiles = kTiles;
  grid.ManFeatureList = data.mens;
  for (const GridCell cell : data.floor) grid.tilemap[cell] = Tile::Free;
  for (const GridCell cell : data.slots) grid.tilemap[cell] = Tile::Slot;
  return grid;
}

WaitingLineController& BuildLine(PlaneLevel& level, const PlaneJamLevelDataSc& data) {
  auto& line = level.GetNode().AddChild("Line").Add<WaitingLineController>();
  line.planeLevel = level;
  int id = 0;
  for (const GridCell slot : data.slots) line.pointList.push_back({id++, SlotPlace(slot)});
  for (const GridCell slot : data.extraSlots) {
    line.ExtraPointList.push_back({id++, SlotPlace(slot)});
    line.extraPointObjects.emplace_back(AddExtraPad(line.GetNode(), slot));
  }
  return line;
}

PlaneController& BuildTaxiway(PlaneLevel& level) {
  Node& node = level.GetNode().AddChild("Taxiway");
  const auto stop = [&node](float x) -> Node& { return node.AddChild("Stop", {{x, 0, kTaxiwayZ}}); };
  level.firstPlaneTransform = stop(-10);
  level.NextPlaneTransform = stop(-4.6f);
  level.CurrentPlaneTransform = stop(0.9f);
  level.CompletedPlaneTransform = stop(11);

  auto& taxiway = node.Add<PlaneController>();
  taxiway.planeLevel = level;
  taxiway.planeDoorTransform = node.AddChild("Door", {kDoor});
  for (int i = 0; i < kPlaneObjects; ++i) taxiway.planes.emplace_back(AddPlane(node));
  return taxiway;
}

PlaneLevel& BuildLevel(PlaneJamManager& manager, const PlaneJamLevelDataSc& data, GateOfficer& officer) {
  auto& level = manager.levelManager->GetNode().AddChild("Level").SetActive(false).Add<PlaneLevel>();
  level.manager = manager;
  level.CamOrthoSize = data.CamOrthoSize;
  level.moveController = BuildGrid(level, data);
  level.waitLine = BuildLine(level, data);
  level.planeController = BuildTaxiway(level);
  // A play sees one level, so only that one gets its scenery.
  level.opened.Add(level, [&level, &manager] {
    Frame(*manager.Cam);
    BuildGate(level.GetNode(), manager.GetLevelData(), ViewEnd(*manager.Cam));
  });
  level.planeLeaving.Add(officer, &GateOfficer::OnPlaneLeaving);
  level.waitLine->jammed.Add(officer, &GateOfficer::OnJammed);
  return level;
}

}  // namespace

void BuildPlaneJamScene(Scene& scene) {
  Node& root = scene.AddRoot("PlaneJam");
  auto& manager = root.Add<PlaneJamManager>();
  PlaneJamRecords records = LoadPlaneJamRecords();
  manager.LevelData = std::move(records.levels);
  manager.undoCounter = records.undoCount;
  manager.extraSpaceCounter = records.extraSpaceCount;
  manager.Cam = BuildCamera(root);
  manager.manPool = root.AddChild("Pool").Add<PlaneJamManPool>();
  manager.manPool->Man = BuildPassenger;

  GateOfficer& officer = BuildOfficer(root, manager);
  manager.levelManager = root.AddChild("Levels").Add<PlaneJamLevelManager>();
  for (const PlaneJamLevelDataSc& data : manager.LevelData) {
    manager.levelManager->levelList.emplace_back(BuildLevel(manager, data, officer));
  }
  manager.uiManager = BuildHud(root, manager);
}

}  // namespace kestrow::PlaneJam
