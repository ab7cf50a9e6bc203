#include "minigames/border/border_check/staging/border_set.h"

#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/border/border_check/staging/border_place.h"

namespace kestrow::BorderCheck {
namespace {

using namespace palette;

constexpr float kArmUp = 78;

/// The booth where the officers sit, with a window towards the lane and a light on its roof.
void Booth(Model& m) {
  m.Box({1.9f, 2.5f, 2.3f}, kSnow).Round(0.08f).At(0, 1.25f, 0);
  m.Box({1.96f, 0.5f, 2.36f}, kNavy).Round(0.06f).At(0, 0.25f, 0);
  m.Box({2.1f, 0.18f, 2.5f}, kNavy).Round(0.06f).At(0, 2.58f, 0);
  m.Box({0.05f, 1.0f, 1.5f}, kGlass).Round(0.02f).At(-0.95f, 1.55f, 0).Slot(sets::kShining);
  m.Box({1.3f, 1.0f, 0.05f}, kGlass).Round(0.02f).At(0, 1.55f, -1.15f).Slot(sets::kShining);
  m.Box({0.08f, 0.08f, 1.7f}, kSilver).Round(0.02f).At(-0.98f, 1.05f, 0);
  m.Dome({0.14f, 0.14f, 0.14f}, kRed).At(0.5f, 2.67f, 0).Slot(sets::kShining);
  m.Dome({0.14f, 0.14f, 0.14f}, kBlue).At(-0.5f, 2.67f, 0).Slot(sets::kShining);
}

/// The roof over the lanes, on four posts, with the country's name across its front.
void Canopy(Model& m) {
  m.Box({11, 0.5f, 7}, kSnow).Round(0.12f).At(0, kCanopyHeight, 0);
  m.Box({11.1f, 0.22f, 7.1f}, kBlue).Round(0.08f).At(0, kCanopyHeight - 0.3f, 0);
  for (const float x : {-kCanopyPosts.x, kCanopyPosts.x}) {
    m.Box({kCanopyPostWidth, kCanopyHeight, kCanopyPostWidth}, kSilver)
        .Round(0.08f)
        .At(x, kCanopyHeight / 2, -kCanopyPosts.y)
        .MirrorZ();
  }
  m.Box({3.4f, 0.44f, 0.06f}, kNavy).Round(0.05f).At(0, kCanopyHeight + 0.02f, -3.56f);
  m.Box({3.1f, 0.16f, 0.02f}, kGold).Round(0.02f).At(0, kCanopyHeight + 0.02f, -3.6f).Slot(sets::kShining);
  for (int i = 0; i < 4; ++i)
    m.Box({1.4f, 0.06f, 0.5f}, kSnow)
        .Round(0.02f)
        .At(-3.6f + i * 2.4f, kCanopyHeight - 0.43f, 0)
        .Slot(sets::kShining);
}

/// A flag on a pole, its cloth in two bands.
void Flag(Model& m, Color top, Color bottom) {
  m.Cylinder(0.05f, 5.2f, kSilver).At(0, 2.6f, 0);
  m.Ball(0.08f, kGold).At(0, 5.22f, 0);
  m.Box({0.02f, 0.42f, 1.3f}, top).Round(0).At(0, 4.85f, -0.66f);
  m.Box({0.02f, 0.42f, 1.3f}, bottom).Round(0).At(0, 4.43f, -0.66f);
}

/// The booth stands back on the pavement: the walk's camera circles the car up to 3.3 out on that side, and
/// from the walk's first spot a booth nearer the lane stood between the camera and the car.
const Vec3 kBoothAt{4.4f, 0.24f, -3.6f};

/// The painted stop line, the arrows on the lane and the island under the booth.
void Markings(Model& m) {
  m.Box({2.8f, 0.02f, 0.35f}, kSnow).Round(0).At(kLane.position.x, 0.012f, kBarrierPost.position.z + 0.6f);
  m.Box({1.5f, 0.24f, 6.5f}, kConcrete).Round(0.06f).At(kBoothAt.x - 0.1f, 0.12f, -3.2f);
  m.Box({1.56f, 0.06f, 6.56f}, kYellow).Round(0.02f).At(kBoothAt.x - 0.1f, 0.2f, -3.2f);
}

/// The barrier: a striped arm that lifts on a post with a box, which "Open" and "Close" swing.
Animator& AddBarrier(Node& root) {
  Node& post = AddModel(
      root, "BarrierPost",
      [](Model& m) {
        m.Box({0.5f, 1.05f, 0.5f}, kYellow).Round(0.08f).At(0, 0.52f, 0);
        m.Box({0.54f, 0.12f, 0.54f}, kInk).Round(0.03f).At(0, 0.9f, 0);
        m.Ball(0.12f, kRed).At(0, 1.12f, 0).Slot(sets::kShining);
      },
      kBarrierPost);
  Node& pivot = post.AddChild("Arm", {.position = {-0.1f, 0.85f, 0}});
  AddModel(pivot, "Pole", [](Model& m) {
    for (int i = 0; i < 6; ++i)
      m.Box({kBarrierArm / 6, 0.14f, 0.12f}, i % 2 ? kSnow : kRed)
          .Round(0.03f)
          .At(-(i + 0.5f) * kBarrierArm / 6, 0, 0);
    m.Ball(0.07f, kRed).At(-kBarrierArm, 0, 0).Slot(sets::kShining);
  });
  const Clip open{.length = 0.9f,
                  .tracks = {Track::Turn("Arm", {{0, {}}, {0.9f, {0, 0, -kArmUp}, Ease::OutBack}})}};
  const Clip close{.length = 0.7f,
                   .tracks = {Track::Turn("Arm", {{0, {0, 0, -kArmUp}}, {0.7f, {}, Ease::OutBounce}})}};
  return post.Add<Animator>(
      AnimationGraph({{.name = "Close", .clip = close}, {.name = "Open", .clip = open}}));
}

void AddCountry(Node& root) {
  sets::AddGround(root, {.position = {0, -0.01f, 0}});
  sets::AddRoad(root, {.position = {-0.9f, 0, -10}}, {.length = 140, .lanes = 2});
  sets::AddPavement(root, {.position = {2.6f, 0, -10}}, {.length = 140, .width = 4});
  Node& scenery = root.AddChild("Scenery");
  for (int i = 0; i < 9; ++i) {
    const float z = -40 + i * 11.0f;
    sets::AddTree(scenery, {.position = {7.5f + (i % 3), 0, z}},
                  i % 2 ? sets::TreeKind::Pine : sets::TreeKind::Round);
    sets::AddTree(scenery, {.position = {-9.0f - (i % 2) * 2, 0, z + 5}}, sets::TreeKind::Tall);
  }
  sets::AddBuilding(scenery, {.position = {11, 0, -6}, .euler = {0, -90, 0}}, 2);
  sets::AddRoadBarrier(scenery, {.position = {-4.6f, 0, -14}}, {.length = 3});
  sets::AddRoadBarrier(scenery, {.position = {-4.6f, 0, -2}}, {.length = 3});
  for (int i = 0; i < 3; ++i) sets::AddTrafficCone(scenery, {.position = {0.5f, 0, -16.5f + i * 1.3f}});
  sets::AddClouds(root);
  MergeStatic(scenery);
}

}  // namespace

BorderSet BuildBorderSet(Node& root) {
  AddCountry(root);
  Node& post = root.AddChild("BorderPost");
  sets::AddPiece(post, {"Canopy"}, kCanopy, Canopy);
  sets::AddPiece(post, {"Booth"}, {.position = kBoothAt}, Booth);
  sets::AddPiece(post, {.name = "Markings", .castsShadow = false}, {}, Markings);
  sets::AddPiece(post, {"FlagA"}, {.position = {4.4f, 0, -14.5f}}, [](Model& m) { Flag(m, kRed, kSnow); });
  sets::AddPiece(post, {"FlagB"}, {.position = {5.6f, 0, -13.2f}}, [](Model& m) { Flag(m, kBlue, kGold); });
  MergeStatic(post);
  Animator& barrier = AddBarrier(root);
  Node& lane = root.AddChild("Lane", kLane);
  return {barrier, lane};
}

}  // namespace kestrow::BorderCheck
