#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/rescue/staging/rescue_part_makers.h"
#include "shell/layers.h"

namespace kestrow::Rescue {
namespace {

/// Of a helmet from the middle of the head, and of a vest round the middle of the chest.
constexpr Vec3 kHelmetSize{0.7f, 0.32f, 0.68f}, kHelmetCentre{0, 0.12f, 0};
constexpr Vec3 kVestSize{0.52f, 0.42f, 0.42f};

/// The arsenal's shelves: one of each basic kind, by weapon id 1 to 4, and one for the skinned guns.
enum Shelf { kPistols, kRifles, kSmgs, kShotguns, kSkinned };

bool IsBasic(const WeaponData& weapon) { return weapon.weaponID < 6; }

Shelf ShelfOf(const WeaponData& weapon) {
  if (!IsBasic(weapon)) return kSkinned;
  switch (weapon.weaponID) {
    case 1: return kPistols;
    case 2: return kRifles;
    case 3: return kSmgs;
    default: return kShotguns;
  }
}

Node& PlainGun(Node& gun, const WeaponData&) {
  return gun.AddChild("Muzzle", {.position = {0, 0.05f, 0.5f}});
}

/// One gun of the arsenal, hidden until it is handed out.
void AddArsenalGun(Node& shelf, const WeaponData& weapon, const AnimationGraph& arms,
                   const RescueLooks& looks) {
  Node& gun = shelf.AddChild(fmt::format("Gun{}", weapon.weaponID));
  gun.SetActive(false);
  auto& holder = gun.Add<RescueWeaponHolder>();
  Node& muzzle = looks.gun ? looks.gun(gun, weapon) : PlainGun(gun, weapon);
  // Shots leave from the bore, which lies in the muzzle but for the player's gun: its looks may lay the
  // bore along the sight, so that what is seen over cover is hit. A gunman's aim turns the muzzle.
  RescueWeaponHolder::Settings settings{
      .weaponData = weapon, .bulletPivot = muzzle.AddChild("Bore"), .runtimeAnimatorController = arms};
  if (gun.ChildCount() > 0 && &gun.Child(0) != &muzzle) settings.model = gun.Child(0);
  if (looks.muzzleFlash) settings.fireParticle = looks.muzzleFlash(muzzle);
  holder.Configure(std::move(settings));
}

/// Round what it guards, so that a shot at it strikes it first: the crown of the head down to the brow, and
/// the chest and back over the hit zones of the trunk.
BotArmorHolder& AddArmourPiece(Node& parent, const ArmorData& data,
                               const std::function<void(Node&, ArmorType)>& dress) {
  const bool helmet = data.armorType == ArmorType::helmet;
  Node& piece = parent.AddChild(helmet ? "Helmet" : "Vest");
  auto& solid = piece.Add<BoxCollider>(helmet ? kHelmetSize : kVestSize);
  solid.center = helmet ? kHelmetCentre : Vec3();
  auto& holder = piece.Add<BotArmorHolder>();
  Node& model = piece.AddChild("Model");
  if (dress) dress(model, data.armorType);
  holder.Configure({.armorData = data, .model = model, .rb = piece.Add<RigidBody>()});
  return holder;
}

void AddArmour(Node& root, RescueParts& p, const RescueRecords& records, const RescueLooks& looks) {
  // Idle pieces wait under the pool's own node.
  const auto piecesOf = [&](ArmorType type) {
    return ArmorPoolData{
        .armorTemplate = [data = records.Armor(type), dress = looks.armour](Node& parent) -> BotArmorHolder& {
          return AddArmourPiece(parent, data, dress);
        }};
  };
  p.armour = &root.AddChild("Armour").Add<EquipmentPool>();
  p.armour->Configure({.helmetEquiptmentPool = piecesOf(ArmorType::helmet),
                       .chestEquiptmentPool = piecesOf(ArmorType::chestArmor)});
}

void AddImpacts(Node& root, RescueParts& p, const RescueLooks& looks) {
  p.effects = &root.AddChild("Effects").Add<VfxPool>();
  if (!looks.impact) return;
  const auto effectsOf = [&looks](BulletMuzzleType surface) {
    return ParticlePoolData{
        .particleTemplate = [impact = looks.impact, surface](Node& parent) -> ParticleEmitter& {
          return impact(parent, surface);
        }};
  };
  using enum BulletMuzzleType;
  p.effects->Configure({.metalPool = effectsOf(metal),
                        .stonePool = effectsOf(stone),
                        .woodPool = effectsOf(wood),
                        .bloodPool = effectsOf(blood)});
}

void AddDamageTexts(Node& root, RescueParts& p) {
  // The texts are made on the canvas that the pool stands on, its own node, as the armour's pieces wait
  // under theirs.
  Node& hud = AddCanvas(root, "DamageTexts", layers::kLevelHud);
  p.texts = &hud.Add<WorldTextPool>();
  p.texts->Configure({.textTemplate = [](Node& parent) -> WorldDamageText& {
    Node& node = AddRect(parent, "Damage", {.size = {240, 110}});
    auto& text = node.Add<WorldDamageText>();
    text.damageText = kit::AddText(node, "Number", Stretched(), "0", kit::Outlined(kit::kHeadingText));
    return text;
  }});
}

}  // namespace

void AddArsenal(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  Node& node = root.AddChild("Arsenal");
  ArsenalController& arsenal = node.Add<ArsenalController>();
  const AnimationGraph arms = ArmGraph();
  const std::array<Node*, 5> shelves = {&node.AddChild("Pistols"), &node.AddChild("Rifles"),
                                        &node.AddChild("Smgs"), &node.AddChild("Shotguns"),
                                        &node.AddChild("Skinned")};
  arsenal.Configure({.pistolParent = *shelves[kPistols],
                     .smgParent = *shelves[kSmgs],
                     .rifleParent = *shelves[kRifles],
                     .shotgunParent = *shelves[kShotguns],
                     .skinedWeaponParent = *shelves[kSkinned]});
  for (const WeaponData& weapon : Weapons()) {
    const int copies = IsBasic(weapon) ? records.MostCarrying(weapon.weaponID) + 1 : 1;
    for (int i = 0; i < copies; ++i) AddArsenalGun(*shelves[ShelfOf(weapon)], weapon, arms, looks);
  }
  build.parts.arsenal = &arsenal;
}

void AddPools(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  RescueParts& p = build.parts;
  p.bullets = &root.AddChild("Bullets").Add<BulletPool>();
  p.bullets->Configure({.aimTransform = *build.aimPoint});
  AddArmour(root, p, records, looks);
  AddImpacts(root, p, looks);
  AddDamageTexts(root, p);
}

}  // namespace kestrow::Rescue
