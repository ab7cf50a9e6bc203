#include "minigames/action/rescue/staging/rescue_cast.h"

#include "art/clips/acting.h"
#include "art/clips/clip_book.h"
#include "art/guns/guns.h"
#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "core/persistence/data_model.h"
#include "engine/render/particle_emitter.h"
#include "minigames/common/level_stage.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

/// The gunmen by kind: a burglar with a pistol, a bandit with a rifle, and a big man in armour.
constexpr std::array<std::string_view, 3> kGunmen = {"burglar", "bandit", "enforcer"};

int GunIndexOf(int weaponID) {
  const std::vector<WeaponData>& weapons = Weapons();
  for (int i = 0; i < std::ssize(weapons); ++i) {
    if (weapons[i].weaponID == weaponID) return i;
  }
  return 0;
}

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

BotBody Gunman(Node& bot, int kind) {
  Figure& figure = AddPerson(bot, kGunmen.at(std::clamp(kind, 0, 2)));
  figure.Wear(figure.GetOutfit().SeenSmall());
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
  body.limp = [figure = Handle(figure)](bool limp) {
    if (figure) SetLimp(*figure, limp);
  };
  return body;
}

Node& GunModel(Node& gun, const WeaponData& weapon) {
  return AddGun(gun, GunIndexOf(weapon.weaponID)).Muzzle();
}

std::pair<Node*, Node*> Officer(Node& officer) {
  Figure& figure = AddPlayerOfficer(officer);
  const ClipBook& book = Clips("rescue");
  figure.BodyAnimator().SetGraph(AnimationGraph({{.name = "Idle", .clip = book.Get("Idle")},
                                                 {.name = "Turn", .clip = book.Get("TurnAround")},
                                                 {.name = "Walk", .clip = book.Get("Walk")}},
                                                {{.from = "Turn", .to = "Idle"}}));
  return {&figure.GetNode(), &figure.Point(Attachment::RightHand)};
}

/// A navy sleeve from a bottom corner of the view to a black glove round the grip, at the origin.
void Sleeve(Model& m, float side) {
  m.Capsule({side * 0.3f, -0.5f, -0.32f}, {side * 0.01f, -0.03f, -0.03f}, 0.07f, kNavy);
  m.Box({0.075f, 0.085f, 0.09f}, kInk).Round(0.03f).At(0, -0.02f, 0);
}

/// The arms' animator keys "Hold", which the gun and both hands hang from. Its rest is the aim.
std::array<Node*, 3> Arms(Node& lean) {
  // The arms stand where their equip puts them, at the eyes.
  Node& mount = lean.AddChild("ArmsMount", {.position = {0.04f, 1.418f, 0.096f}});
  Node& arms = mount.AddChild("Arms");
  Node& hold = arms.AddChild("Hold");
  AddModel(hold, "RescueSleeveR", [](Model& m) { Sleeve(m, 1); });
  const Vec3 foreGrip{-0.02f, -0.01f, 0.16f};
  AddModel(hold, "RescueSleeveL", [](Model& m) { Sleeve(m, -1); }, {.position = foreGrip});
  // A hand's -y runs along the fingers, as on a figure, so that a gun takes the pose that it has in one. The
  // hands themselves are set straight at each equip, so the turn is their parents'.
  Node& right = hold.AddChild("GripR", {.euler = {-90, 0, 0}}).AddChild("HandR");
  Node& left = hold.AddChild("GripL", {.position = foreGrip, .euler = {-90, 0, 0}}).AddChild("HandL");
  return {&arms, &right, &left};
}

ParticleEmitter& MuzzleFlash(Node& muzzle) {
  return muzzle.AddChild("Flash").Add<ParticleEmitter>(ParticleOptions{.burst = 3,
                                                                       .duration = 0,
                                                                       .playOnEnable = false,
                                                                       .lifetime = 0.06f,
                                                                       .speed = {0.5f, 1.5f},
                                                                       .direction = kForward,
                                                                       .spread = 25,
                                                                       .size = {0.1f, 0.18f},
                                                                       .endSize = 1.6f,
                                                                       .fade = 0.5f,
                                                                       .colors = {kYellow, kOrange, kSnow},
                                                                       .shape = ParticleShape::Star,
                                                                       .blend = Blend::Additive});
}

/// Along +z of its node, which the pool turns to the surface's normal.
ParticleOptions Chips(std::vector<Color> colors, int count, float size, float gravity) {
  return {.burst = count,
          .duration = 0,
          .playOnEnable = false,
          .lifetime = {0.35f, 0.7f},
          .speed = {2, 4.5f},
          .direction = kForward,
          .spread = 55,
          .gravity = gravity,
          .drag = 1.5f,
          .size = {size * 0.6f, size},
          .endSize = 0.6f,
          .fade = 0.3f,
          .colors = std::move(colors),
          .spin = {-600, 600},
          .aspect = 0.5f,
          .shape = ParticleShape::Square};
}

ParticleEmitter& Impact(Node& parent, BulletMuzzleType surface) {
  using enum BulletMuzzleType;
  Node& node = parent.AddChild("Impact");
  switch (surface) {
    case wood: return node.Add<ParticleEmitter>(Chips({kWood, kCocoa, kSand}, 9, 0.09f, 9));
    case stone: return node.Add<ParticleEmitter>(Chips({kConcrete, kSilver, kMist}, 8, 0.07f, 9));
    case metal: {
      ParticleOptions sparks = Chips({kSnow, kYellow, kOrange}, 10, 0.05f, 6);
      sparks.stretch = 0.04f;
      sparks.shape = ParticleShape::Disc;
      sparks.speed = {3, 6};
      sparks.blend = Blend::Additive;
      return node.Add<ParticleEmitter>(sparks);
    }
    case blood: break;
  }
  // Cartoon blood: round drops of one bright red that fly up and fall, like the splashes of a comic.
  ParticleOptions drops = Chips({kRed, kDeepRed}, 10, 0.085f, 12);
  drops.shape = ParticleShape::Disc;
  drops.aspect = 1;
  drops.spin = 0;
  drops.speed = {1.5f, 3.5f};
  drops.spread = 70;
  return node.Add<ParticleEmitter>(drops);
}

}  // namespace

RescueLooks ShooterLooks() {
  return {.botBody = Gunman,
          .gun = GunModel,
          .officer = Officer,
          .arms = Arms,
          .impact = Impact,
          .muzzleFlash = MuzzleFlash};
}

}  // namespace kestrow::Rescue
