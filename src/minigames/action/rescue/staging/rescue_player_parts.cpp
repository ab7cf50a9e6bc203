#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/action/rescue/staging/rescue_part_makers.h"

namespace kestrow::Rescue {
namespace {

/// Of the player's eyes above the floor, over cover that is 1.05 tall.
constexpr float kEyeHeight = 1.55f;
/// How far the eyes and arms drop in cover: the eyes then lie just over the cover's top, which fills the
/// lower half of the view, while the gunmen beyond still show from the waist up.
constexpr float kDuckInCover = -0.2f;

/// Where the grip is held in the view: low and right of the cross hair, near enough that the gun is seen
/// from above and beside, as held, rather than from behind along its barrel.
constexpr Vec3 kGrip{0.155f, -0.15f, 0.85f};
/// Of the rotator's cover heights, which the arms sink by in cover: the deepest, 0.46, takes the grip 0.18
/// lower, to near the bottom of the view.
constexpr float kArmsSink = 0.4f;

/// What lies under the cross hair: the first surface straight ahead of the eyes, or a point far off. The
/// held gun's muzzle turns to it, so that a shot lands where the cross hair is. It is never nearer than the
/// gunmen of a point stand, so that the cover under the cross hair does not swing the held gun round to
/// point its back at the eyes.
class AimPoint final : public Component {
 public:
  Handle<Node> eyes;

 private:
  void OnPhysicsStep() override {
    const Ray ray{eyes->Position(), eyes->Forward()};
    const std::optional<CastHit> hit = Physics::Raycast(ray, {.maxDistance = kFar});
    const float reach = hit ? std::clamp(hit->distance, kNear, kFar) : kFar;
    GetNode().SetPosition(ray.At(reach));
  }

  static constexpr float kNear = 6, kFar = 40;
};

/// The officer who walks in, holding the selected gun.
std::pair<Node*, Node*> PlainOfficer(Node& officer) {
  Node& model = officer.AddChild("Model");
  model.Add<Animator>(
      OfficerGraph([](std::string_view state) { return state == "Turn" ? Still(0.4f) : Still(1, true); }));
  return {&model, &model.AddChild("Hand", {.position = {0.25f, 1, 0.3f}})};
}

std::array<Node*, 3> PlainArms(Node& lean) {
  Node& arms = lean.AddChild("Arms");
  return {&arms, &arms.AddChild("HandR"), &arms.AddChild("HandL")};
}

/// The officer, with every gun in the hand, of which the skin shows the selected one.
Node& AddOfficer(Node& root, RescueParts& p, const RescueLooks& looks) {
  Node& officer = root.AddChild("Officer");
  p.skin = &officer.Add<RescueSkinController>();
  const auto [model, hand] = looks.officer ? looks.officer(officer) : PlainOfficer(officer);
  std::vector<Handle<Node>> guns;
  for (const WeaponData& weapon : Weapons()) {
    Node& gun = hand->AddChild(fmt::format("Gun{}", weapon.weaponID),
                               {.position = weapon.startPosition, .euler = weapon.startRotation});
    gun.Add<RescueWeaponHolder>().Configure({.weaponData = weapon});
    if (looks.gun) looks.gun(gun, weapon);
    guns.emplace_back(gun);
  }
  p.skin->Configure({.animators = {model->Require<Animator>()},
                     .weaponTransforms = std::move(guns),
                     .weaponPivotTrasnforms = {*hand}});
  return officer;
}

/// The first-person rig's nodes, from the one that the path moves down to the eyes.
struct EyesRig {
  Node& rig;
  Node& duck;  ///< Drops in cover.
  Node& head;
  Node& turn;  ///< Turns with the view.
  Node& eyes;
};

/// The rig stands `kRigHeight` above the path, where the path puts it, and the eyes at a person's height
/// above the floor, with the player and the point under the cross hair.
EyesRig AddRig(Node& root, RescueBuild& build) {
  Node& rig = root.AddChild("Rig");
  Node& floor = rig.AddChild("Floor", {.position = {0, -kRigHeight, 0}});
  Node& duck = floor.AddChild("Duck");
  Node& head = duck.AddChild("Head", {.position = {0, kEyeHeight, 0}});
  Node& turn = head.AddChild("Turn");
  Node& eyes = turn.AddChild("Eyes");
  build.weaponCamera = &eyes.Add<Camera>();
  build.weaponCamera->fieldOfView = kEyesFieldOfView;
  build.weaponCamera->nearDepth = 0.05f;
  RescueParts& p = build.parts;
  p.player = &eyes.Add<RescuePlayer>();
  p.player->fpsCam = eyes;
  build.aimPoint = &root.AddChild("Aim");
  build.aimPoint->Add<AimPoint>().eyes = eyes;
  return {rig, duck, head, turn, eyes};
}

/// The arms' nodes, from the frame that copies the view's turn to the hands.
struct HeldArms {
  Node& view;    ///< Turns as the eyes do.
  Node& follow;  ///< At the grip, which turns to the aim point.
  Node& lean;
  Node& handR;
  Node& handL;
  Animator& animator;  ///< On the arms' model; plays their states.
};

/// The arms copy the view's turn and lag behind the aim a little; in cover they sink further than the
/// eyes, low in the view.
HeldArms AddArms(const EyesRig& rig, RescueBuild& build, const RescueLooks& looks) {
  // The rotator sinks the arms in cover by heights of its own; in this frame they sink a world unit's
  // `kArmsSink`, so that a gun at full depth stays low in the view rather than leaving it.
  Node& frame = rig.head.AddChild("ArmsFrame", {.scale = Vec3(kArmsSink)});
  Node& view = frame.AddChild("ArmsView");
  Node& follow = view.AddChild("Follow", {.position = kGrip / kArmsSink, .scale = Vec3(1 / kArmsSink)});
  Node& lean = follow.AddChild("Lean");
  const auto [arms, handR, handL] =
      looks.arms ? looks.arms(lean, *build.aimPoint, rig.eyes) : PlainArms(lean);
  RescueParts& p = build.parts;
  p.arms = &arms->Add<ArmHandler>();
  Animator& animator = arms->GetOrAdd<Animator>();
  p.ray = &arms->Add<RayManager>();
  p.ray->aimTransform = *build.aimPoint;
  return {view, follow, lean, *handR, *handL, animator};
}

/// The aim, and its settings but for the cross hair, which the HUD brings.
PlayerRotator::Settings AddRotator(const EyesRig& rig, const HeldArms& arms, RescueBuild& build) {
  build.parts.rotator = &rig.rig.Add<PlayerRotator>();
  return {.cam = *build.weaponCamera,
          .cameraTransforms = {rig.eyes, arms.view},
          .rotatingObject = rig.turn,
          .lookatTarget = *build.aimPoint,
          .lookatFollower = arms.follow,
          .lookatLeanTransform = arms.lean,
          .rotationSpeed = 14};
}

/// Over the officer's shoulder as they walk in, then into their eyes.
void AddWalkInCamera(Node& root, Node& officer, const EyesRig& rig, RescueParts& p) {
  Node& mainCamera = officer.AddChild("MainCamera");
  mainCamera.Add<Camera>().fieldOfView = 50;
  p.camera = &root.Add<RescueCameraController>();
  p.camera->Configure({.pathController = *p.path,
                       .mainCamera = mainCamera,
                       .weaponCamera = rig.eyes,
                       .startPosition = {0.9f, 2.3f, -3.4f},
                       .startRotation = {14, -8, 0},
                       .toPosition = {0.7f, 2.1f, -2.8f}});
}

}  // namespace

PlayerRotator::Settings AddPlayer(Node& root, RescueBuild& build, const RescueLooks& looks) {
  RescueParts& p = build.parts;
  Node& officer = AddOfficer(root, p, looks);
  const EyesRig rig = AddRig(root, build);
  const HeldArms arms = AddArms(rig, build, looks);
  PlayerRotator::Settings aim = AddRotator(rig, arms, build);
  p.arms->Configure({.armAnimator = arms.animator,
                     .rHandPivot = arms.handR,
                     .lHandPivot = arms.handL,
                     .pathController = *p.path,
                     .playerRotator = *p.rotator,
                     .coverTransform = rig.duck,
                     .standY = 0,
                     .coverY = kDuckInCover});
  p.vitality = &rig.rig.Add<PlayerVitality>();
  p.vitality->armHandler = *p.arms;
  p.vitality->cam = rig.eyes;
  AddWalkInCamera(root, officer, rig, p);
  return aim;
}

}  // namespace kestrow::Rescue
