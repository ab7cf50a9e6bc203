#include "minigames/action/rescue/staging/rescue_cast.h"

#include "art/clips/acting.h"
#include "art/clips/clip_book.h"
#include "art/guns/guns.h"
#include "art/model/palette.h"
#include "art/people/cast.h"
#include "art/people/outfit.h"
#include "art/people/rigging.h"
#include "core/persistence/data_model.h"
#include "minigames/action/rescue/staging/rescue_armour.h"
#include "minigames/action/rescue/staging/rescue_arms.h"
#include "minigames/action/rescue/staging/rescue_effects.h"
#include "minigames/common/level_stage.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

/// The gunmen by kind: a burglar with a pistol, a bandit with a rifle, and a big man in armour.
constexpr std::array<std::string_view, 3> kGunmen = {"burglar", "bandit", "enforcer"};

AnimationGraph GunmanGraph() {
  const ClipBook& book = Clips("rescue");
  return BotGraph([&book](std::string_view state) -> SharedClip {
    static const std::map<std::string_view, std::string_view> kClips = {
        {"Idle", "Idle"},     {"Walk", "Walk"},      {"Run", "Run"},          {"Crouch", "GunCrouch"},
        {"Aim", "GunAim"},    {"Shoot", "GunShoot"}, {"Reload", "GunReload"}, {"Hit0", "HitHead"},
        {"Hit1", "HitChest"}, {"Hit2", "HitGut"}};
    return book.Get(kClips.at(state));
  });
}

/// Of the build that a vest is modelled round.
constexpr float kVestChest = 0.2f, kVestDepth = 0.17f;

BotBody Gunman(Node& bot, int kind) {
  Figure& figure = AddPerson(bot, kGunmen.at(std::clamp(kind, 0, 2)));
  figure.Wear(figure.GetOutfit().SeenSmall());
  // A gunman scowls over his gun: smiling, the heads that show over the cover read as friends.
  figure.GetFace().SetDefault(Expression::Angry);
  static const AnimationGraph graph = GunmanGraph();
  figure.BodyAnimator().SetGraph(graph);
  AddRagdoll(figure);
  BotBody body{.model = &figure.GetNode()};
  body.head = &figure.BoneNode(Bone::Head);
  for (const Bone bone :
       {Bone::Hips, Bone::Spine1, Bone::LeftUpLeg, Bone::RightUpLeg, Bone::LeftLeg, Bone::RightLeg,
        Bone::LeftArm, Bone::RightArm, Bone::LeftForeArm, Bone::RightForeArm}) {
    body.body.push_back(&figure.BoneNode(bone));
  }
  body.chest = &figure.BoneNode(Bone::Spine2);
  body.hand = &figure.Point(Attachment::RightHand);
  body.arm = &figure.BoneNode(Bone::RightArm);
  // As an officer holds one: with none, the barrel stood out of the palm, and the arm that turned it onto the
  // player put the fist to the chin.
  const WeaponData& held = Weapons().front();
  body.gunPose = {.position = held.startPosition, .rotation = held.startRotation, .scale = held.startScale};
  // Armour sits on the middles of the head and of the chest, and a vest takes the build of its wearer.
  body.helmetPose.position = skeleton::kHeadCenter - RestPosition(Bone::Head);
  const Physique& build = figure.GetOutfit().physique;
  body.vestPose = {.position = {0, 0.02f, 0.01f},
                   .scale = {build.chest / kVestChest, 1, (build.depth + build.belly) / kVestDepth}};
  body.limp = [figure = Handle(figure)](bool limp) {
    if (figure) SetLimp(*figure, limp);
  };
  return body;
}

Node& GunModel(Node& gun, const WeaponData& weapon) {
  return AddGun(gun, WeaponIndexOf(weapon.weaponID)).Muzzle();
}

std::pair<Node*, Node*> Officer(Node& officer) {
  Figure& figure = AddPlayerOfficer(officer);
  const ClipBook& book = Clips("rescue");
  figure.BodyAnimator().SetGraph(OfficerGraph(
      [&book](std::string_view state) { return book.Get(state == "Turn" ? "TurnAround" : state); }));
  return {&figure.GetNode(), &figure.Point(Attachment::RightHand)};
}

}  // namespace

RescueLooks ShooterLooks() {
  // The arms in first person are the officer's who walked in: the parts make the officer first.
  auto colours = std::make_shared<ArmColours>();
  return {
      .botBody = Gunman,
      .gun = GunModel,
      .officer =
          [colours](Node& officer) {
            const auto made = Officer(officer);
            *colours = ColoursOf(made.first->Require<Figure>().GetOutfit());
            return made;
          },
      .arms = [colours](Node& lean, Node& aim, Node& eyes) { return AddHeldArms(lean, aim, eyes, *colours); },
      .impact = Impact,
      .armour = ArmourModel,
      .muzzleFlash = MuzzleFlash,
      .hitMark = HitMark};
}

}  // namespace kestrow::Rescue
