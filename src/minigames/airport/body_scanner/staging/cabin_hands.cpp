#include "minigames/airport/body_scanner/staging/cabin_hands.h"

#include "art/sets/sky.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/common/hand_search/gloves.h"

namespace kestrow::XrayKabin {
namespace {

constexpr float kInFront = 0.32f;  ///< Of the passenger's middle, where the hands' space begins.
const Pose kHandsCamera{{0, 0.78f, -1.95f}, {2, 0, 0}};
/// The search's start is written for a taller body: its space is lowered to bring the hands to the chest.
constexpr float kHandsSpaceDrop = 0.52f;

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
  auto& search = hands.Add<HandSearch::XrayKabinHandSearch>();
  search.hands = HandSearch::AddGloves(hands);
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
