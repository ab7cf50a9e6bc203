#include "minigames/border/street_patrol/staging/chase_course.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/sets/piece.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/staging/measures.h"

namespace kestrow::CopPatrol {
namespace {

using namespace palette;
using sets::Block;

constexpr float kLaneOffset = 1.25f;
constexpr float kTriggerLead = 2.1f;

// Obstacles face -z. Those to go round are tall and 1.7 wide; those to jump are low and fill the lane.

void Crates(Model& m) {
  const auto crate = [&m](Vec3 at, Color fruit) {
    Model& box = m.Box({0.8f, 0.6f, 0.7f}, kWood).At(at).Round(0.04f);
    sets::Panel(box, {0.8f, 0.05f}, kBrown).At(0, -0.1f, -0.355f).Repeat(2, {0, 0.2f, 0});
    box.Dome({0.19f, 0.22f, 0.19f}, fruit).At(0.18f, 0.3f, 0.15f).Sides(6).Mirror().MirrorZ();
  };
  crate({-0.42f, 0.3f, 0}, kLime);
  crate({0.42f, 0.3f, 0}, kRed);
  crate({0, 0.9f, 0.05f}, kOrange);
}

void Skip(Model& m) {
  m.Box({1.65f, 0.95f, 0.85f}, kTeal).At(0, 0.6f, 0).Round(0.08f);
  m.Box({1.72f, 0.1f, 0.92f}, kForest).At(0, 1.24f, 0.03f).Turn(20, 0, 0);
  m.Ball(0.24f, kCharcoal).At(0.35f, 1.1f, -0.16f).Mirror();
  m.Cylinder(0.12f, 0.1f, kRubber).At(0.6f, 0.12f, -0.3f).Aim(kRight).Mirror();
}

void Hurdle(Model& m) {
  for (int i = 0; i < 7; ++i)
    Block(m, {0.42f, 0.26f, 0.1f}, i % 2 ? kSnow : kRed).At(0.42f * (i - 3), 0.42f, 0);
  Block(m, {0.1f, 0.6f, 0.4f}, kSteel).At(1.35f, 0.3f, 0.1f).Mirror();
  m.Ball(0.1f, kOrange).At(1.35f, 0.68f, 0).Mirror();
}

void Pipe(Model& m) {
  m.Cylinder(0.26f, 2.9f, kOrange).At(0, 0.27f, 0).Aim(kRight);
  m.Cylinder(0.29f, 0.22f, kSnow).At(1.05f, 0.27f, 0).Aim(kRight).Mirror();
}

/// A road sign whose arrow points up.
void Sign(Model& m) {
  sets::Disc(m, 0.42f, kSnow, 16);
  sets::Disc(m, 0.37f, kBlue, 16).At(0, 0, -0.01f);
  const Outline arrow{{0, 0.29f},      {-0.25f, 0}, {-0.09f, 0}, {-0.09f, -0.27f},
                      {0.09f, -0.27f}, {0.09f, 0},  {0.25f, 0}};
  m.Extrude(arrow, 0.01f, kSnow).At(0, 0, -0.025f).Round(0);
}

struct Lane {
  SwiperDir wayPast;
  Pose sign;
  std::array<void (*)(Model&), 2> models;
};

// The signs stand high or wide, where the officer's own head does not hide them.
const Lane kLanes[kLaneCount] = {{SwiperDir::right, {{-0.25f, 1.85f, -0.2f}, {0, 0, -90}}, {Crates, Skip}},
                                 {SwiperDir::up, {{1.35f, 1.15f, 0}}, {Hurdle, Pipe}},
                                 {SwiperDir::left, {{0.25f, 1.85f, -0.2f}, {0, 0, 90}}, {Skip, Crates}}};

/// The sign that says the way past, on its post.
void Signpost(Model& m, const Lane& lane) {
  Model& signpost = m.Group();
  const Vec3 at = lane.sign.position;
  signpost.Add(Sign).At(at).Turn(FromEuler(lane.sign.euler)).Slot(sets::kShining);
  Block(signpost, {0.06f, at.y, 0.06f}, kSteel).At(at.x, at.y / 2, at.z + 0.05f);
  if (lane.wayPast == SwiperDir::up) signpost.Mirror();
}

DodgeItemController& AddObstacle(Node& pool, int laneIndex, int kind) {
  const Lane& lane = kLanes[laneIndex];
  Node& node = pool.AddChild("Obstacle").SetActive(false);
  const auto model = [&](float thinned) {
    return [&lane, kind, thinned](Model& m) {
      m.Group().Thin(thinned).Add(lane.models.at(kind));
      Signpost(m, lane);
    };
  };
  // Far off, the obstacle has half the sides to its curves; the sign keeps its round face and its arrow.
  Node& piece = sets::AddPiece(node, {"ChaseObstacle", fmt::format("{} {}", laneIndex, kind)}, TownPose({}),
                               model(1), model(0.5f));
  // Far off, the sign's arrow, which says the way past, is too fine for a copy seen small: it bends.
  for (MeshRenderer* renderer : piece.FindAll<MeshRenderer>()) renderer->copiesSeenSmall = false;
  auto& trigger = node.Add<BoxCollider>(Vec3(12, 4, 0.4f));
  trigger.center = {0, 1, -kTriggerLead};
  trigger.isTrigger = true;
  auto& obstacle = node.Add<DodgeItemController>();
  obstacle.ItemDir = lane.wayPast;
  return obstacle;
}

}  // namespace

RandomizedRunRoadManager& BuildChaseCourse(Node& patrol, float runnerZ) {
  auto& course = patrol.AddChild("ChaseCourse").Add<RandomizedRunRoadManager>();
  Node& pool = patrol.AddChild("Obstacles");
  for (int i = 0; i < kObstacleCount; ++i) {
    Node& slot = course.GetNode().AddChild(
        "Slot", {.position = kForward * (runnerZ + kFirstObstacle + i * kObstacleGap)});
    for (int lane = 0; lane < kLaneCount; ++lane)
      slot.AddChild("Lane", {.position = kRight * (kLaneOffset * (lane - 1))});
    course.lanePools[i % kLaneCount].push_back(AddObstacle(pool, i % kLaneCount, i / kLaneCount));
  }
  return course;
}

}  // namespace kestrow::CopPatrol
