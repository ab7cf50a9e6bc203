#include "minigames/airport/body_scanner/staging/cabin_hands.h"

#include "art/sets/sky.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace kestrow::XrayKabin {
namespace {

using namespace palette;

constexpr float kInFront = 0.32f;  ///< Of the passenger's middle, where the hands' space begins.
const Pose kHandsCamera{{0, 0.78f, -1.95f}, {2, 0, 0}};
/// The search's start is written for a taller body: its space is lowered to bring the hands to the chest.
constexpr float kHandsSpaceDrop = 0.52f;
constexpr Color kNitrile = Rgb(0x6aa9ff);
constexpr float kGloveApart = 0.11f;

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

CabinHands BuildHands(Node& root, Vec3 cabinAt, float facing, Node& hud) {
  const Vec3 front(std::sin(facing * kDegToRad), 0, std::cos(facing * kDegToRad));
  Node& eller = root.AddChild("Eller", {cabinAt + front * kInFront, {0, facing + 180, 0}});
  Camera& camera = eller.AddChild("HandsCamera", kHandsCamera).Add<Camera>();
  camera.fieldOfView = 52;
  sets::SetHaze(camera);

  Node& space = eller.AddChild("HandsSpace", {.position = -kUp * kHandsSpaceDrop});
  Node& hands = space.AddChild("Hands", {.position = HandSearch::XrayKabinHandSearch::kStartAt});
  hands.Add<SphereCollider>(0.13f).isTrigger = true;
  Node& gloves = hands.AddChild("Gloves");
  auto& search = hands.Add<HandSearch::XrayKabinHandSearch>();
  search.hands = {gloves.AddChild("Left", {.position = {-kGloveApart, 0, 0}}),
                  gloves.AddChild("Right", {.position = {kGloveApart, 0, 0}})};
  AddModel(*search.hands[0], "BodyScannerGloveLeft", [](Model& m) { Glove(m, 1); });
  AddModel(*search.hands[1], "BodyScannerGloveRight", [](Model& m) { Glove(m, -1); });
  hands.Add<Animator>(GloveGraph());
  search.fillSpeed = 1.4f;
  search.fillBarUI = HandSearch::AddHandSearchUI(hud, {.at = {0, 430}, .size = {170, 170}});
  search.dragMovementData = {.dragObject = hands,
                             .xMin = -0.46f,
                             .xMax = 0.02f,
                             .yMin = -0.78f,
                             .yMax = 0.1f,
                             .interpolationDivider = 600,
                             .interpolationSpeed = 12};
  return {eller.SetActive(false), search};
}

}  // namespace kestrow::XrayKabin
