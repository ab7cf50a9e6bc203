#include "minigames/airport/body_scanner/staging/cabin_hands.h"

#include "art/sets/sky.h"
#include "art/ui/attention.h"
#include "art/ui/kit.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "minigames/common/hand_search/gloves.h"
#include "minigames/common/level_hud.h"

namespace kestrow::XrayKabin {
namespace {

constexpr float kInFront = 0.32f;  ///< Of the passenger's middle, where the hands' space begins.
/// Far enough back that a mohawk or a bun stays whole below the steps at the top.
const Pose kHandsCamera{{0, 0.78f, -2.45f}, {0, 0, 0}};
/// The search's start is written for a taller body: its space is lowered to bring the hands to the chest.
constexpr float kHandsSpaceDrop = 0.52f;
constexpr int kTextDragTheGloves = 20005;
/// The fill ring rides above the gloves, in canvas units.
const Vec2 kRingAboveGloves{0, 190};

/// What the search by hand shows besides its rules: the ring that fills over the gloves wherever they go,
/// and, until the finger first drags them in a search, a hint to do so.
class GloveHints final : public Component {
 public:
  Handle<Camera> camera;
  Handle<Node> gloves;
  Handle<Node> ring;
  Handle<Node> hint;

 private:
  void OnUpdate() override {
    const bool searching = gloves->IsActive();
    if (!searching) dragged_ = false;
    if (searching && Pointer::WentDown()) dragged_ = true;
    hint->SetActive(searching && !dragged_);
    if (searching)
      RectOf(*ring).SetAnchoredPosition(HudPointOf(*camera, gloves->Position()) + kRingAboveGloves);
  }

  bool dragged_ = false;
};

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
  const std::array<Handle<Node>, 2> gloves = HandSearch::AddGloves(hands);
  HandSearch::HandSearchUI& bar = HandSearch::AddHandSearchUI(hud, {.at = {0, 430}, .size = {170, 170}});
  auto& hints = root.AddChild("GloveHints").Add<GloveHints>();
  hints.camera = camera;
  hints.gloves = hands;
  hints.ring = bar.panel;
  Node& hint = AddRect(hud, "GloveHint", Stretched());
  kit::AddHint(hint, "Hint", kTextDragTheGloves, anchor::kBottom, {0, 330});
  kit::AddHand(hint, {.at = {0, -80}}, kit::HandMove::Scrub, {160, 0});
  hints.hint = hint.SetActive(false);
  search.Configure({.hands = gloves,
                    .fillSpeed = 1.4f,
                    .fillBarUI = bar,
                    .dragMovementData = {.dragObject = hands,
                                         .xMin = -0.46f,
                                         .xMax = 0.02f,
                                         .yMin = -0.78f,
                                         .yMax = 0.1f,
                                         .interpolationDivider = 600,
                                         .interpolationSpeed = 12}});
  return {eller.SetActive(false), search};
}

}  // namespace kestrow::XrayKabin
