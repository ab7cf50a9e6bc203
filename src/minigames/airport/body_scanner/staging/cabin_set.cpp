#include "minigames/airport/body_scanner/staging/cabin_set.h"

#include "art/sets/sets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_merge.h"

namespace kestrow::XrayKabin {
namespace {

using namespace palette;

constexpr float kPostsApart = 1.15f;  ///< Across the cabin, between the middles of its posts.
constexpr float kHeight = 2.25f;
constexpr float kDepth = 0.62f;
constexpr float kRaySeconds = 2.2f;
constexpr float kRayTop = 2.05f, kRayBottom = 0.12f;
constexpr Color kScanBlue = Rgb(0x4fe8f5);

/// A side of the cabin: a fin of pale glass on one post in its middle, so that a passenger between the two
/// shows through from any side.
void Side(Model& m, float side) {
  Model& wall = m.Group().At(side * kPostsApart / 2, 0, 0);
  wall.Box({0.14f, kHeight, 0.14f}, kSnow).Round(0.06f).At(0, kHeight / 2, 0);
  wall.Box({0.04f, kHeight - 0.3f, kDepth}, Lighter(kSky, 0.5f).WithAlpha(0.18f))
      .Round(0.02f)
      .At(0, kHeight / 2, 0);
  wall.Box({0.08f, 0.06f, kDepth}, kBlue).Round(0.025f).At(0, 0.18f, 0).Repeat(2, kUp * 1.9f);
}

/// Open to the front and the back; its side at +x, nearest the fight's view, is a piece of its own.
void Cabin(Model& m) {
  Side(m, -1);
  Model& roof =
      m.Box({kPostsApart + 0.3f, 0.32f, kDepth + 0.22f}, kSnow).Round(0.1f).At(0, kHeight + 0.1f, 0);
  roof.Box({kPostsApart + 0.32f, 0.1f, kDepth + 0.24f}, kNavy).Round(0.04f).At(0, -0.14f, 0);
  roof.Box({0.7f, 0.14f, 0.04f}, kInk).Round(0.03f).At(0, 0.02f, -(kDepth + 0.22f) / 2);
  roof.Box({0.62f, 0.08f, 0.02f}, kScanBlue).At(0, 0.02f, -(kDepth + 0.22f) / 2 - 0.02f).Slot(sets::kShining);
  for (const auto& [x, color] : {std::pair{-0.55f, kGreen}, {0.55f, kRed}})
    roof.Ball(0.05f, color).At(x, 0.02f, -(kDepth + 0.22f) / 2).Slot(sets::kShining);
  // The footprints where a passenger stands.
  m.Cylinder(kDepth * 0.75f, 0.04f, kDeepSlate).At(0, 0.02f, 0).Scale(kPostsApart / kDepth / 1.2f, 1, 1);
  for (const float x : {-0.13f, 0.13f})
    m.Ellipsoid({0.08f, 0.012f, 0.15f}, kYellow).At(x, 0.045f, 0.02f).Slot(sets::kShining);
}

/// The agent's desk beside the cabin, with its monitor turned away.
void Desk(Model& m) {
  m.Box({1.2f, 0.86f, 0.6f}, kSnow).Round(0.06f).At(0, 0.43f, 0);
  m.Box({1.24f, 0.06f, 0.64f}, kNavy).Round(0.03f).At(0, 0.88f, 0);
  m.Box({0.5f, 0.34f, 0.05f}, kInk).Round(0.03f).At(0.15f, 1.12f, 0.12f);
  m.Cylinder(0.04f, 0.2f, kSteel).At(0.15f, 0.95f, 0.14f);
  m.Box({1.0f, 0.2f, 0.02f}, kBlue).At(0, 0.6f, -0.31f);
}

void Trays(Model& m) {
  m.Box({0.7f, 0.7f, 0.55f}, kPaper).Round(0.06f).At(0, 0.35f, 0);
  m.Box({0.6f, 0.07f, 0.46f}, kSteel).At(0, 0.74f, 0).Repeat(4, kUp * 0.085f);
}

/// A glowing bar between the posts, and below it a fading curtain of light.
Node& BuildRay(Node& cabin) {
  Node& ray = cabin.AddChild("Ray");
  Node& beam = ray.AddChild("Beam", {.position = kUp * kRayTop});
  const auto bar = [](Model& m) {
    m.Capsule({-kPostsApart / 2, 0, 0}, {kPostsApart / 2, 0, 0}, 0.03f, kScanBlue).Sides(8);
  };
  MeshRenderer& glow = AddModel(beam, "BodyScannerBeam", bar).Require<MeshRenderer>();
  glow.Slot(0) = {
      .color = Lighter(kScanBlue, 0.6f), .shading = Shading::Unlit, .glow = kScanBlue.WithAlpha(0.6f)};
  glow.castsShadow = false;
  const auto curtain = [](Model& m) {
    m.Box({kPostsApart - 0.1f, 0.5f, 0.01f}, kScanBlue.WithAlpha(0.35f)).Round(0).At(0, -0.25f, 0);
  };
  MeshRenderer& sheet = AddModel(beam, "BodyScannerCurtain", curtain).Require<MeshRenderer>();
  sheet.Slot(0) = {.color = kScanBlue.WithAlpha(0.25f), .shading = Shading::Unlit, .blend = Blend::Additive};
  sheet.castsShadow = false;

  const Clip sweep{
      .tracks = {Track::Move("Beam", {{0, {}},
                                      {kRaySeconds / 2, {0, kRayBottom - kRayTop, 0}, Ease::InOutSine},
                                      {kRaySeconds, {}, Ease::InOutSine}})},
      .events = {{kRaySeconds, "OnRayComplete"}}};
  ray.Add<Animator>(sweep);
  return ray.SetActive(false);
}

void Furnish(Node& set) {
  sets::AddPiece(set, {.name = "BodyScannerCabin", .detail = 1}, {kCabinAt, {0, kCabinTurn, 0}}, Cabin);
  sets::AddPiece(set, {"BodyScannerDesk"}, {{4.1f, 0, 2.2f}, {0, 200, 0}}, Desk);
  sets::AddPiece(set, {"BodyScannerTrays"}, {.position = {-0.6f, 0, 2.4f}}, Trays);
  sets::AddQueueBarrier(set, {{0.4f, 0, 1.5f}, {-0.8f, 0, 2.6f}, {-1.9f, 0, 3.7f}});
  sets::AddQueueBarrier(set, {{1.4f, 0, 3.1f}, {0.3f, 0, 4.2f}});
}

}  // namespace

CabinSet BuildCabinSet(Node& root) {
  Node& set = root.AddChild("Cabin");
  Furnish(set);
  MergeStatic(set);
  Node& cabin = root.AddChild("CabinRay", {kCabinAt, {0, kCabinTurn, 0}});
  Node& nearSide =
      sets::AddPiece(cabin, {.name = "BodyScannerCabinSide", .detail = 1}, {}, [](Model& m) { Side(m, 1); });
  return {set, BuildRay(cabin), nearSide.Require<MeshRenderer>()};
}

}  // namespace kestrow::XrayKabin
