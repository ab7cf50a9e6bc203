/*
 * Builds a pair of gloves from simple shapes and gives them their motion. Both hang from one
 * middle node, so a track can move them together or one alone. The tracks name the same nodes that
 * AddGloves creates, so a name changed in one place has to change in the other.
 */
#include "minigames/common/hand_search/gloves.h"

#include "art/model/model_cache.h"
#include "engine/animation/animator.h"

namespace kestrow::HandSearch {
namespace {

using namespace palette;

constexpr Color kNitrile = Rgb(0x6aa9ff);
constexpr float kGloveApart = 0.11f;

// The capsule leans towards the sign of `side`. The left glove stands at -0.11 and gets 1, the
// right at 0.11 and gets -1, so both capsules point inwards.
void Glove(Model& m, float side) {
  m.Ellipsoid({0.07f, 0.09f, 0.035f}, kNitrile);
  m.Capsule({side * 0.05f, -0.02f, 0}, {side * 0.095f, 0.03f, -0.01f}, 0.025f, kNitrile);
  m.Cylinder(0.058f, 0.07f, Lighter(kNitrile, 0.4f)).At(0, -0.1f, 0).Scale(1, 1, 0.7f);
}

/// "Idle" hovers; "Search" pats, while the bool "SetSearch" holds.
AnimationGraph GloveGraph() {
  const Clip hover{
      .loop = true,
      .tracks = {Track::Move(
          "Gloves", {{0, {}}, {0.7f, {0, 0.012f, 0}, Ease::InOutSine}, {1.4f, {}, Ease::InOutSine}})}};
  // Left and Right are keyed in opposite phase: at 0.12 s Left is raised and Right is at rest.
  const Clip pat{
      .loop = true,
      .tracks = {Track::Move("Left", {{0, {}}, {0.12f, {0, 0.02f, 0.03f}}, {0.24f, {}}}),
                 Track::Move("Right", {{0, {0, 0.02f, 0.03f}}, {0.12f, {}}, {0.24f, {0, 0.02f, 0.03f}}}),
                 Track::Turn("Gloves", {{0, {0, 0, -3}}, {0.24f, {0, 0, 3}}, {0.48f, {0, 0, -3}}})}};
  return AnimationGraph({{.name = "Idle", .clip = hover}, {.name = "Search", .clip = pat}},
                        {{.to = "Search", .when = {When::True("SetSearch")}},
                         {.from = "Search", .to = "Idle", .when = {When::False("SetSearch")}}});
}

}  // namespace

std::array<Handle<Node>, 2> AddGloves(Node& hands) {
  Node& gloves = hands.AddChild("Gloves");
  Node& left = gloves.AddChild("Left", {.position = {-kGloveApart, 0, 0}});
  Node& right = gloves.AddChild("Right", {.position = {kGloveApart, 0, 0}});
  AddModel(left, "BodyScannerGloveLeft", [](Model& m) { Glove(m, 1); });
  AddModel(right, "BodyScannerGloveRight", [](Model& m) { Glove(m, -1); });
  // Built once, on the first call, and used again for each later pair.
  static const AnimationGraph graph = GloveGraph();
  hands.Add<Animator>(graph);
  return {left, right};
}

}  // namespace kestrow::HandSearch
