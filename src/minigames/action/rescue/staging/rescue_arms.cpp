#include "minigames/action/rescue/staging/rescue_arms.h"

#include "art/guns/guns.h"
#include "art/model/model_cache.h"
#include "art/people/outfit.h"
#include "engine/math/rotation.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

// In a held gun's frame (x right, y up, z along the barrel) and in its units.
/// The shooting hand's mitten closes round the top of the grip, with the thumb along the gun's left side.
constexpr Vec3 kGripWrist{0.012f, -0.052f, -0.085f};
/// The other mitten cups the grip from below (a pistol) or holds the fore grip from the left, where it shows
/// beside a long gun seen from behind; the thumb lies up the gun's left side.
constexpr Vec3 kSupportWrist{-0.09f, -0.06f, -0.05f};
constexpr Vec3 kHeldAcross{-4, -24, -12};
/// Held near, and so drawn smaller, to stay clear of the cover in front.
constexpr float kHeldScale = 0.75f;
/// Where the forearms come from, off the bottom corners of the view, in the arms' own frame.
constexpr Vec3 kRightElbow{-0.04f, -0.42f, -0.4f}, kLeftElbow{-0.36f, -0.46f, -0.2f};

void GripMitten(Model& m, Color color) {
  m.Ellipsoid({0.056f, 0.07f, 0.072f}, color).At(0.004f, -0.012f, -0.022f);
  m.Capsule({0.03f, -0.05f, 0.03f}, {-0.03f, -0.05f, 0.035f}, 0.03f, color).Sides(10);
  m.Capsule({-0.046f, 0.016f, -0.04f}, {-0.042f, 0.04f, 0.03f}, 0.022f, color).Sides(10);
}

void SupportMitten(Model& m, Color color) {
  m.Ellipsoid({0.058f, 0.056f, 0.075f}, color).At(-0.045f, -0.03f, 0);
  m.Capsule({-0.075f, -0.005f, -0.03f}, {-0.07f, 0.025f, 0.04f}, 0.021f, color).Sides(10);
}

/// A forearm along +z of unit length, which its node stretches to reach the wrist: wide at the elbow.
void Forearm(Model& m, Color color) {
  m.Lathe({{0, 0}, {0.078f, 0}, {0.058f, 1}, {0, 1}}, color).Sides(16).Aim(kForward);
}

void Cuff(Model& m, Color color) {
  m.Lathe({{0, -0.04f}, {0.066f, -0.04f}, {0.068f, 0}, {0.064f, 0.025f}, {0, 0.025f}}, color)
      .Sides(16)
      .Aim(kForward);
}

/// Keeps the mittens on the gun in hand, wherever its clip or a reload puts it, and stretches each forearm
/// from its elbow to the wrist. With nothing in hand, neither shows. The gun is held for its looks, across
/// the view; its muzzle, where shots leave, turns to the aim point, so that they land under the cross hair.
class ArmsReach final : public Component {
 public:
  struct Arm {
    Handle<Node> hand, forearm, sleeve, cuff;
    Vec3 wrist;  ///< In the frame of the hand.
  };
  Handle<Node> hold, aim, eyes;
  Arm grip, support;

 private:
  void OnLateUpdate() override {
    Gun* gun = hold->Find<Gun>();
    for (Arm* arm : {&grip, &support}) {
      arm->hand->SetActive(gun != nullptr);
      arm->forearm->SetActive(gun != nullptr);
    }
    // A gun put back in the arsenal may go to a gunman, who holds it straight. The muzzle keeps its place at
    // the barrel's mouth.
    if (held && held.Get() != gun) {
      held->GetNode().SetLocalScale(1);
      held->Muzzle().Named("Flash").SetLocalScale(1);
      held->Muzzle().SetLocalEuler({});
      if (Node* bore = held->Muzzle().FindNamed("Bore")) bore->SetLocalPose({});
    }
    held = gun ? Handle<Gun>(*gun) : Handle<Gun>();
    if (!gun) return;
    Node& node = gun->GetNode();
    // A long gun held as near as a pistol filled the lower right: it is drawn shorter, to a pistol's reach or
    // a little more.
    node.SetLocalScale(std::min(1.0f, kHeldReach / std::max(gun->Muzzle().LocalPosition().z, 0.01f)));
    gun->Muzzle().Named("Flash").SetLocalScale(kHeldFlash);
    Reach(grip, node.Position(), node.Rotation());
    Reach(support, gun->ForeGrip().Position(), node.Rotation());
    if (!aim) return;
    Node& muzzle = gun->Muzzle();
    const Vec3 along = aim->Position() - muzzle.Position();
    if (Length(along) > 0.01f) muzzle.SetRotation(LookRotation(Normalized(along), node.Rotation() * kUp));
    if (eyes) LayAlongTheSight(muzzle);
  }

  /// The bore, where shots leave, goes onto the line from the eyes to the aim point, as far out as the muzzle
  /// is: the muzzle is held low, and in cover below its top, where a shot at a head seen over the cover went
  /// into the cover.
  void LayAlongTheSight(Node& muzzle) const {
    Node* bore = muzzle.FindNamed("Bore");
    const Vec3 from = eyes->Position(), sight = aim->Position() - from;
    if (!bore || Length(sight) < 0.01f) return;
    const Vec3 way = Normalized(sight);
    bore->SetPosition(from + way * std::max(Dot(muzzle.Position() - from, way), 0.1f));
    bore->SetRotation(LookRotation(way, eyes->Up()));
  }

  static void Reach(Arm& arm, Vec3 at, Quat turn) {
    arm.hand->SetPosition(at);
    arm.hand->SetRotation(turn);
    const Vec3 wrist = at + turn * arm.wrist;
    const Vec3 along = wrist - arm.forearm->Position();
    const float length = Length(along);
    if (length < 0.01f) return;
    arm.forearm->SetRotation(LookRotation(along / length, turn * kUp));
    // In the forearm's own units, which the held arms' scale shrinks.
    const float reach = length / arm.forearm->Scale().z;
    arm.sleeve->SetLocalScale({1, 1, reach});
    arm.cuff->SetLocalPosition({0, 0, reach - 0.01f});
  }

  Handle<Gun> held;
  static constexpr float kHeldReach = 0.42f;  ///< From the grip to the muzzle, in the gun's units.
  static constexpr float kHeldFlash = 0.45f;
};

}  // namespace

ArmColours ColoursOf(const Outfit& outfit) {
  return {.sleeve = outfit.sleeveColor,
          .cuff = Darker(outfit.sleeveColor, 0.3f),
          .hand = outfit.gloves.value_or(outfit.features.skin)};
}

std::array<Node*, 3> AddHeldArms(Node& lean, Node& aim, Node& eyes, const ArmColours& colours) {
  // Turned across the view round the grip and canted, top to the right, so that the gun's left side and top
  // face the eyes above and to its left, as a held gun shows them, rather than its back.
  Node& cant = lean.AddChild("Cant", {.euler = kHeldAcross, .scale = Vec3(kHeldScale)});
  // The arms stand where their equip puts them, at the eyes.
  Node& mount = cant.AddChild("ArmsMount", {.position = {0.04f, 1.418f, 0.096f}});
  Node& arms = mount.AddChild("Arms");
  Node& hold = arms.AddChild("Hold");
  // A hand's -y runs along the fingers, as on a figure, so that a gun takes the pose that it has in one. The
  // hands themselves are set straight at each equip, so the turn is their parents'.
  const Vec3 foreGrip{-0.02f, -0.01f, 0.16f};
  Node& right = hold.AddChild("GripR", {.euler = {-90, 0, 0}}).AddChild("HandR");
  Node& left = hold.AddChild("GripL", {.position = foreGrip, .euler = {-90, 0, 0}}).AddChild("HandL");

  auto& reach = arms.Add<ArmsReach>();
  reach.hold = hold;
  reach.aim = aim;
  reach.eyes = eyes;
  const auto arm = [&](std::string_view side, Vec3 elbow, Vec3 wrist, void (*mitten)(Model&, Color)) {
    ArmsReach::Arm made{.wrist = wrist};
    const Color hand = colours.hand;
    made.hand = AddUniqueModel(hold, fmt::format("Mitten{}", side), [=](Model& m) { mitten(m, hand); });
    made.forearm = hold.AddChild(fmt::format("Forearm{}", side), {.position = elbow});
    const Color sleeve = colours.sleeve, cuff = colours.cuff;
    made.sleeve = AddUniqueModel(*made.forearm, "Sleeve", [=](Model& m) { Forearm(m, sleeve); });
    made.cuff = AddUniqueModel(*made.forearm, "Cuff", [=](Model& m) { Cuff(m, cuff); });
    return made;
  };
  reach.grip = arm("R", kRightElbow, kGripWrist, GripMitten);
  reach.support = arm("L", kLeftElbow, kSupportWrist, SupportMitten);
  return {&arms, &right, &left};
}

}  // namespace kestrow::Rescue
