#include "minigames/border/plane_park/staging/parking_scene.h"

#include "art/sets/sets.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/plane_park/parking_plane_controller.h"
#include "minigames/border/plane_park/staging/parking_acting.h"
#include "minigames/border/plane_park/staging/parking_cast.h"
#include "minigames/border/plane_park/staging/parking_hud.h"
#include "minigames/border/plane_park/staging/parking_props.h"
#include "minigames/common/level_stage.h"

namespace kestrow::PlanePark {
namespace {

using namespace palette;

/// Low behind the marshal, looking up the lane: far enough back that both its edges show from its near end,
/// where the plane is parked and bumps them most, low enough that the crew are seen standing, faces and all,
/// rather than as caps from above.
const Pose kCamera{{0, 17.5f, -21.5f}, {37, 0, 0}};
constexpr float kFieldOfView = 50;
/// Beyond the stand's last pad, facing the plane as it comes.
const Pose kMarshal{{0, 0, -2.4f}};
/// The lane's edges, which bump the plane like any obstacle.
constexpr float kLaneHalfWidth = 6.5f;
constexpr float kLaneLength = 26;

void Concrete(Model& m) {
  sets::Patch(m, {70, 70}, sets::kApron).At(0, 0, 14);
  // Joints between the slabs, and the lines of the neighbouring stands.
  sets::Patch(m, {70, 0.06f}, Darker(sets::kApron, 0.06f)).At(0, 0.005f, -3).Repeat(9, kForward * 5.0f);
  sets::Patch(m, {0.06f, 70}, Darker(sets::kApron, 0.06f)).At(-30, 0.005f, 14).Repeat(13, kRight * 5.0f);
  for (const float x : {-15.0f, 15.0f}) {
    sets::Patch(m, {0.2f, 22}, kYellow).At(x, 0.012f, 10);
    sets::Patch(m, {3, 0.3f}, kYellow).At(x, 0.012f, 0.5f);
  }
  // Hatched boxes where nothing may stand, either side of the lane's far end.
  for (const float x : {-11.5f, 11.5f}) {
    sets::Patch(m, {4, 0.25f}, kRed).At(x, 0.012f, 3).Repeat(2, kForward * 5.0f);
    sets::Patch(m, {0.25f, 5}, kRed).At(x - 2, 0.012f, 5.5f).Repeat(2, kRight * 4.0f);
    sets::Patch(m, {0.25f, 5.6f}, kRed).At(x, 0.012f, 5.5f).Turn(0, 40, 0);
  }
  // The taxiway that the planes come in by, across the far end, with blue lights along its edge.
  sets::Patch(m, {70, 0.25f}, kYellow).At(0, 0.012f, 27);
  m.Cylinder(0.12f, 0.3f, kBlue).Sides(8).At(-33, 0.15f, 26.6f).Brighten(1.5f).Repeat(23, kRight * 3.0f);
  sets::Patch(m, {70, 9}, Darker(sets::kApron, 0.1f)).At(0, 0.004f, 31);
  sets::Patch(m, {70, 40}, Rgb(0xa4e08a)).At(0, 0.003f, 55);
}

/// Red marks along the lane's edges, and barriers beyond them that bump the plane like any obstacle.
void BuildLane(Node& set, Node& obstacles) {
  sets::AddPiece(set, {.name = "LaneEdges", .castsShadow = false}, {}, [](Model& m) {
    for (const float x : {-kLaneHalfWidth - 0.6f, kLaneHalfWidth + 0.6f})
      sets::Patch(m, {0.3f, 0.9f}, kRed).At(x, 0.013f, 0.5f).Repeat(14, kForward * 1.8f);
  });
  for (const float x : {-kLaneHalfWidth - 1.2f, kLaneHalfWidth + 1.2f}) {
    for (float z = 1; z < kLaneLength; z += 5)
      AddObstacle(obstacles, {.kind = ObstacleKind::Barrier, .spot = {{x, 0, z}, 90}});
  }
}

void BuildApron(Node& root, Node& obstacles) {
  Node& set = root.AddChild("Apron");
  sets::AddPiece(set, {.name = "ParkingConcrete", .castsShadow = false}, {}, Concrete);
  sets::AddAirliner(set, {.position = {-17, 0, 9}, .euler = {0, 180, 0}, .scale = Vec3(0.8f)}, kBlue);
  sets::AddAirliner(set, {.position = {17, 0, 9}, .euler = {0, 180, 0}, .scale = Vec3(0.8f)}, kGold);
  sets::AddControlTower(set, {.position = {-14, 0, 44}, .scale = Vec3(0.8f)});
  BuildLane(set, obstacles);
  // The ground crew's vehicles, parked beside the lane.
  AddParked(set, ObstacleKind::BaggageTrain, {.position = {-11, 0, 18}, .euler = {0, 10, 0}});
  AddParked(set, ObstacleKind::FuelTruck, {.position = {13, 0, 20}, .euler = {0, -8, 0}});
  for (const Vec3 at : {Vec3(10, 0, 13), Vec3(10.6f, 0, 13.4f), Vec3(-10, 0, 12)})
    sets::AddTrafficCone(set, {.position = at});
  MergeStatic(set);
}

/// A layout: its pads and their line, its people and its obstacles, hidden until it is picked.
Node& BuildLayout(Node& root, int index, const ParkingLayout& layout, StandPads& pads) {
  Node& node = root.AddChild(fmt::format("Layout{}", index));
  std::vector<Vec3> line{layout.start.position};
  for (int area = 0; area < kStandAreas; ++area) {
    pads[area] = AddStandPad(node, area, layout.areas[area]);
    line.push_back(layout.areas[area].spot.position);
  }
  AddModel(node, fmt::format("LeadIn{}", index), [line](Model& m) { LeadInLine(m, line); })
      .Require<MeshRenderer>()
      .castsShadow = false;
  for (const Bystander& person : layout.people) AddBystander(node, person);
  for (const Obstacle& obstacle : layout.obstacles) AddObstacle(node, obstacle);
  node.SetActive(false);
  return node;
}

ParkingPlaneController& BuildPlane(Node& root) {
  Node& node = root.AddChild("Plane");
  node.Add<RigidBody>().isKinematic = true;
  auto& plane = node.Add<ParkingPlaneController>();
  for (int model = 0; model < kPlaneModels; ++model)
    plane.settings.planeModels.emplace_back(AddPlaneModel(node, model));
  return plane;
}

}  // namespace

void BuildPlaneParkScene(Scene& scene) {
  const ParkingRecords records = LoadParkingRecords();
  Node& root = scene.AddRoot("PlanePark");
  auto& level = root.Add<ParkingLevelController>();
  Camera& camera = AddLevelCamera(root, {.pose = kCamera, .fieldOfView = kFieldOfView, .shadowReach = 30});
  BuildApron(root, root.AddChild("Lane"));

  std::vector<Handle<Node>> layouts;
  std::vector<PositionRotationHolder> starts;
  std::vector<StandPads> pads(records.layouts.size());
  for (int i = 0; i < std::ssize(records.layouts); ++i) {
    layouts.emplace_back(BuildLayout(root, i, records.layouts[i], pads[i]));
    starts.push_back(records.layouts[i].start);
  }
  ParkControllerMan& marshal = AddMarshal(root, kMarshal, records.plane.sliderRange);
  ParkingPlaneController& plane = BuildPlane(root);
  const ParkingHud hud = BuildHud(root, records.plane.sliderRange);
  ParkingLevelUI& ui = hud.ui;

  ui.settings.parkMan = marshal;
  ui.settings.parkPlane = plane;
  plane.Configure({.uiCont = ui,
                   .levelController = level,
                   .parkMark = marshal,
                   .startPosition = std::move(starts),
                   .speed = records.plane.speed,
                   .lerpSpeed = records.plane.lerpSpeed,
                   .planeModels = plane.settings.planeModels});
  level.Configure({.parkController = marshal,
                   .uiCont = ui,
                   .planeController = plane,
                   .levels = std::move(layouts),
                   .soundLength = records.plane.soundLength,
                   .levelCamera = camera});
  auto& acting = root.Add<ParkingActing>();
  acting.level = level;
  acting.plane = plane;
  acting.camera = camera;
  acting.pads = std::move(pads);
  acting.bumpMarks = hud.bumpMarks;
  acting.lossReason = hud.lossReason;
  acting.hud = hud.node;
  acting.marshal = marshal.anims.begin()->second->GetNode();
  acting.goal = ui.settings.levelTutorial;
  acting.goalReminder = hud.goalReminder;
}

}  // namespace kestrow::PlanePark
