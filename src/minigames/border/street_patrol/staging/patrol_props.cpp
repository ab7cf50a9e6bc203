#include "minigames/border/street_patrol/staging/patrol_props.h"

#include "art/model/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow::CopPatrol {
namespace {

using namespace palette;

/// A right hand, seen from its back with the fingers up, and the cuff of its sleeve: a small glove, so that
/// the pair frames what is searched rather than covering it.
void Glove(Model& m) {
  m.Detail(1.5f);
  Model& hand = m.Group().Scale(0.7f);
  hand.Box({0.17f, 0.16f, 0.07f}, kSnow).Round(0.033f);
  for (int i = 0; i < 3; ++i)
    hand.Capsule({0.055f * (i - 1), 0.05f, 0}, {0.075f * (i - 1), i == 1 ? 0.19f : 0.17f, 0.02f}, 0.031f,
                 kSnow);
  hand.Capsule({-0.06f, -0.03f, 0}, {-0.15f, 0.04f, 0.02f}, 0.032f, kSnow);
  hand.Cylinder(0.078f, 0.05f, kNavy).At(0, -0.11f, -0.01f);
  // The sleeve runs down and back out of the picture's lower edge.
  m.Rod({0, -0.1f, -0.01f}, {0, -0.6f, -0.22f}, 0.042f, kUniform).Taper(0.06f);
}

Clip Patting(float seconds, Vec3 reach) {
  const Vec3 mirrored = reach * Vec3(-1, 1, 1);
  return {.loop = true,
          .tracks = {Track::Move("Right", {{0, {}}, {seconds, reach}, {2 * seconds, {}}}),
                     Track::Move("Left", {{0, mirrored}, {seconds, {}}, {2 * seconds, mirrored}})}};
}

}  // namespace

void Cart(Model& m) {
  Model& tub = m.Group().At(0, 0.42f, 1.15f);
  tub.Box({0.8f, 0.1f, 0.95f}, kNavy).At(0, -0.08f, 0);
  tub.Box({0.07f, 0.34f, 1}, kBlue).At(0.42f, 0.06f, 0).Turn(0, 0, -14).Mirror();
  tub.Box({0.86f, 0.36f, 0.07f}, kBlue).At(0, 0.07f, -0.5f).Turn(-16, 0, 0);
  tub.Box({0.86f, 0.22f, 0.07f}, kSnow).At(0, 0, 0.5f).Turn(20, 0, 0);
  tub.Dome({0.09f, 0.14f, 0.09f}, kRed).At(0.44f, 0.22f, -0.44f).Mirror();
  m.Tube({{0.2f, 0.82f, 0.42f}, {0.24f, 0.72f, 0.58f}, {0.26f, 0.3f, 0.7f}}, 0.028f, kSteel).Mirror();
  Model& wheel = m.Cylinder(0.2f, 0.12f, kRubber).At(0.46f, 0.2f, 1.2f).Aim(kRight).Mirror();
  wheel.Cylinder(0.1f, 0.14f, kGold);
}

Animator& AddSearchHands(Node& camera) {
  // Below and either side of the searched point, clear of the ring that fills round a find there.
  Node& hands = camera.AddChild("SearchHands", {.position = {0, -0.17f, 1.55f}});
  for (const float side : {-1.0f, 1.0f}) {
    Node& hand = hands.AddChild(side < 0 ? "Left" : "Right", {{0.27f * side, 0, 0}, {25, 0, 12 * side}});
    const auto glove = [side](Model& m) { m.Add(Glove).Scale(side, 1, 1); };
    AddModel(hand, side < 0 ? "PatrolLeftGlove" : "PatrolRightGlove", glove)
        .Require<MeshRenderer>()
        .castsShadow = false;
  }
  return hands.Add<Animator>(
      AnimationGraph({{.name = "Wait", .clip = Patting(0.9f, {0, 0.03f, 0})},
                      {.name = "Pat", .clip = Patting(0.17f, {-0.04f, 0.08f, 0.4f})}},
                     {{.from = "Wait", .to = "Pat", .when = {When::True("SetSearch")}},
                      {.from = "Pat", .to = "Wait", .when = {When::False("SetSearch")}}}));
}

}  // namespace kestrow::CopPatrol
