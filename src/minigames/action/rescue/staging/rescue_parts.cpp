#include "minigames/action/rescue/staging/rescue_parts.h"

#include "art/ui/kit.h"
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "shell/layers.h"

namespace kestrow::Rescue {
namespace {

constexpr char kEnemy[] = "Enemy";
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

/// Of a helmet from the middle of the head, and of a vest round the middle of the chest.
constexpr Vec3 kHelmetSize{0.7f, 0.32f, 0.68f}, kHelmetCentre{0, 0.12f, 0};
constexpr Vec3 kVestSize{0.52f, 0.42f, 0.42f};

SharedClip Still(float seconds, bool loop = false, std::vector<ClipEvent> events = {}) {
  return Clip{.length = seconds, .loop = loop, .events = std::move(events)};
}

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

SharedClip StillOf(std::string_view state) {
  const bool loops =
      state == "Idle" || state == "Walk" || state == "Run" || state == "Crouch" || state == "Aim";
  return Still(loops ? 1 : state == "Reload" ? 0.8f : 0.3f, loops);
}

/// The guns of the arsenal: of each basic one, enough for the bots of the busiest level and the player; of
/// each skinned one, the one that the player may hold.
Node& PlainGun(Node& gun, const WeaponData&) {
  return gun.AddChild("Muzzle", {.position = {0, 0.05f, 0.5f}});
}

void AddArsenal(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  Node& node = root.AddChild("Arsenal");
  ArsenalController& arsenal = node.Add<ArsenalController>();
  const AnimationGraph arms = ArmGraph();
  Node* parents[5] = {&node.AddChild("Pistols"), &node.AddChild("Rifles"), &node.AddChild("Smgs"),
                      &node.AddChild("Shotguns"), &node.AddChild("Skinned")};
  arsenal.pistolParent = *parents[0];
  arsenal.rifleParent = *parents[1];
  arsenal.smgParent = *parents[2];
  arsenal.shotgunParent = *parents[3];
  arsenal.skinedWeaponParent = *parents[4];
  for (const WeaponData& weapon : Weapons()) {
    const bool basic = weapon.weaponID < 6;
    const int copies = basic ? records.MostCarrying(weapon.weaponID) + 1 : 1;
    Node& parent = basic ? *parents[weapon.weaponID == 1   ? 0
                                    : weapon.weaponID == 2 ? 1
                                    : weapon.weaponID == 3 ? 2
                                                           : 3]
                         : *parents[4];
    for (int i = 0; i < copies; ++i) {
      Node& gun = parent.AddChild(fmt::format("Gun{}", weapon.weaponID));
      gun.SetActive(false);
      auto& holder = gun.Add<RescueWeaponHolder>();
      holder.weaponData = weapon;
      Node& muzzle = looks.gun ? looks.gun(gun, weapon) : PlainGun(gun, weapon);
      // Shots leave from the bore, which lies in the muzzle but for the player's gun: its looks may lay the
      // bore along the sight, so that what is seen over cover is hit. A gunman's aim turns the muzzle.
      holder.bulletPivot = muzzle.AddChild("Bore");
      holder.model =
          gun.ChildCount() > 0 && &gun.Child(0) != &muzzle ? Handle<Node>(gun.Child(0)) : Handle<Node>();
      if (looks.muzzleFlash) holder.fireParticle = looks.muzzleFlash(muzzle);
      holder.runtimeAnimatorController = arms;
    }
  }
  build.parts.arsenal = &arsenal;
}

void AddPaths(Node& root, PathController& path, const RescueRecords& records, bool tutorial) {
  Node& paths = root.AddChild("Paths");
  const auto add = [&](const std::vector<PathPointRecord>& points, int i) {
    Node& node = paths.AddChild(fmt::format("Path{}", i));
    AddPathPoints(node, points);
    path.allPathParents.emplace_back(node);
  };
  if (tutorial) return add(records.tutorialPath, 0);
  for (int i = 0; i < std::ssize(records.paths); ++i) add(records.paths[i], i);
}

/// The officer who walks in, holding the selected gun, and the first-person rig at the eyes.
std::pair<Node*, Node*> PlainOfficer(Node& officer) {
  Node& model = officer.AddChild("Model");
  model.Add<Animator>(AnimationGraph({{.name = "Idle", .clip = Still(1, true)},
                                      {.name = "Turn", .clip = Still(0.4f)},
                                      {.name = "Walk", .clip = Still(1, true)}},
                                     {{.from = "Turn", .to = "Idle"}}));
  return {&model, &model.AddChild("Hand", {.position = {0.25f, 1, 0.3f}})};
}

std::array<Node*, 3> PlainArms(Node& eyes) {
  Node& arms = eyes.AddChild("Arms");
  return {&arms, &arms.AddChild("HandR"), &arms.AddChild("HandL")};
}

void AddPlayer(Node& root, RescueBuild& build, const RescueLooks& looks) {
  RescueParts& p = build.parts;
  Node& officer = root.AddChild("Officer");
  p.skin = &officer.Add<RescueSkinController>();
  const auto [model, hand] = looks.officer ? looks.officer(officer) : PlainOfficer(officer);
  std::vector<Handle<Node>> guns;
  for (const WeaponData& weapon : Weapons()) {
    Node& gun = hand->AddChild(fmt::format("Gun{}", weapon.weaponID),
                               {.position = weapon.startPosition, .euler = weapon.startRotation});
    gun.Add<RescueWeaponHolder>().weaponData = weapon;
    if (looks.gun) looks.gun(gun, weapon);
    guns.emplace_back(gun);
  }
  p.skin->Configure({.animators = {model->Require<Animator>()},
                     .weaponTransforms = std::move(guns),
                     .weaponPivotTrasnforms = {*hand}});

  // The rig stands `kRigHeight` above the path, where the path puts it, and the eyes at a person's height
  // above the floor. The arms copy the view's turn and lag behind the aim a little; in cover the eyes duck
  // with them, and the arms sink further, low in the view.
  Node& rig = root.AddChild("Rig");
  Node& floor = rig.AddChild("Floor", {.position = {0, -kRigHeight, 0}});
  Node& duck = floor.AddChild("Duck");
  Node& head = duck.AddChild("Head", {.position = {0, kEyeHeight, 0}});
  Node& turn = head.AddChild("Turn");
  Node& eyes = turn.AddChild("Eyes");
  build.weaponCamera = &eyes.Add<Camera>();
  build.weaponCamera->fieldOfView = kEyesFieldOfView;
  build.weaponCamera->nearDepth = 0.05f;
  p.player = &eyes.Add<RescuePlayer>();
  p.player->fpsCam = eyes;
  build.aimPoint = &root.AddChild("Aim");
  build.aimPoint->Add<AimPoint>().eyes = eyes;
  // The rotator sinks the arms in cover by heights of its own; in this frame they sink a world unit's
  // `kArmsSink`, so that a gun at full depth stays low in the view rather than leaving it.
  Node& frame = head.AddChild("ArmsFrame", {.scale = Vec3(kArmsSink)});
  Node& view = frame.AddChild("ArmsView");
  // At the grip, which turns to the aim point.
  Node& follow = view.AddChild("Follow", {.position = kGrip / kArmsSink, .scale = Vec3(1 / kArmsSink)});
  Node& lean = follow.AddChild("Lean");
  const auto [armsModel, handR, handL] =
      looks.arms ? looks.arms(lean, *build.aimPoint, eyes) : PlainArms(lean);
  Node& arms = *armsModel;
  p.arms = &arms.Add<ArmHandler>();
  Animator& armAnimator = arms.GetOrAdd<Animator>();
  p.ray = &arms.Add<RayManager>();
  p.ray->aimTransform = *build.aimPoint;

  p.rotator = &rig.Add<PlayerRotator>();
  p.rotator->cam = *build.weaponCamera;
  p.rotator->cameraTransforms = {eyes, view};
  p.rotator->rotatingObject = turn;
  p.rotator->lookatTarget = *build.aimPoint;
  p.rotator->lookatFollower = follow;
  p.rotator->lookatLeanTransform = lean;
  p.rotator->rotationSpeed = 14;
  p.arms->Configure({.armAnimator = armAnimator,
                     .rHandPivot = *handR,
                     .lHandPivot = *handL,
                     .pathController = *p.path,
                     .playerRotator = *p.rotator,
                     .coverTransform = duck,
                     .standY = 0,
                     .coverY = kDuckInCover});
  p.vitality = &rig.Add<PlayerVitality>();
  p.vitality->armHandler = *p.arms;
  p.vitality->cam = eyes;

  // Over the officer's shoulder as they walk in, then into their eyes.
  Node& mainCamera = officer.AddChild("MainCamera");
  mainCamera.Add<Camera>().fieldOfView = 50;
  p.camera = &root.Add<RescueCameraController>();
  p.camera->mainCamera = mainCamera;
  p.camera->weaponCamera = eyes;
  p.camera->startPosition = {0.9f, 2.3f, -3.4f};
  p.camera->startRotation = {14, -8, 0};
  p.camera->toPosition = {0.7f, 2.1f, -2.8f};
}

BotBody PlainBody(Node& bot, int) {
  Node& model = bot.AddChild("Model");
  BotBody body{.model = &model};
  body.head = &model.AddChild("Head", {.position = {0, 1.5f, 0}});
  body.head->Add<SphereCollider>(0.22f);
  body.body = {&model.AddChild("Body", {.position = {0, 0.85f, 0}})};
  body.body.front()->Add<BoxCollider>(Vec3(0.5f, 1.3f, 0.35f));
  body.chest = &model.AddChild("Chest", {.position = {0, 1.1f, 0}});
  body.hand = &model.AddChild("HandR", {.position = {0.25f, 1.05f, 0.3f}});
  return body;
}

/// A fighting bot's chest, and the gun in its hands with it, turns to the player's eyes, and its head looks
/// at them; then its arm puts the gun's muzzle on them. The fight weighs in the rig of the gun in hand, by
/// its id - 1; bots carry ids 1 and 2, which both hold the gun straight out from the chest. Until the fight,
/// and from its end, the rigs and the arm's aim weigh nothing.
void AddAimRigs(Node& bot, BotCombat& combat, const BotBody& body, Node& eyes) {
  for (int weaponID = 1; weaponID <= 2; ++weaponID) {
    Node& node = bot.AddChild(fmt::format("AimRig{}", weaponID));
    Rig& rig = node.Add<Rig>();
    rig.weight = 0;
    combat.rigs.emplace_back(rig);
    for (Node* bone : {body.chest, body.head}) {
      auto& aim = node.AddChild(bone->name).Add<AimConstraint>();
      aim.bone = *bone;
      aim.sources = {{eyes}};
      aim.weight = 0;
      combat.bodyAims.emplace_back(aim);
    }
  }
  // After the chest's turn, which leaves the arm little to do; under no rig, since it serves both guns.
  auto& hand = bot.AddChild("HandAim").Add<AimConstraint>();
  hand.bone = body.arm ? *body.arm : *body.hand;
  hand.sources = {{eyes}};
  hand.weight = 0;
  combat.handAim = hand;
}

void AddBot(Node& parent, RescueBuild& build, int kind, const AnimationGraph& graph,
            const RescueLooks& looks) {
  Node& node = parent.AddChild(fmt::format("Bot{}.{}", kind, parent.ChildCount()));
  node.SetActive(false);
  auto& bot = node.Add<RescueEnemyBot>();
  bot.BotId = kind;
  bot.botBehaviour = node.Add<RescueBotBehaviour>();
  node.Add<BotPatrol>();
  auto& combat = node.Add<BotCombat>();
  node.Add<BotDeath>();
  auto& vitality = node.Add<VitalitySystem>();
  auto& equipment = node.Add<EquipmentController>();
  const BotBody body = looks.botBody ? looks.botBody(node, kind) : PlainBody(node, kind);
  Node& model = *body.model;
  bot.model = model;
  Animator& animator = model.GetOrAdd<Animator>();
  if (!looks.botBody) animator.SetGraph(graph);
  auto& ragdoll = node.Add<RagdolController>();
  ragdoll.animator = animator;
  if (body.limp) ragdoll.limp.Add(node, body.limp);

  const auto zone = [&](Node& where, bool isHead) -> HumanoidCollider& {
    where.tag = kEnemy;
    auto& hit = where.Add<HumanoidCollider>();
    hit.isHead = isHead;
    bot.colliders.emplace_back(hit);
    return hit;
  };
  zone(*body.head, true);
  for (Node* part : body.body) zone(*part, false);
  equipment.helmetTransform = *body.head;
  equipment.chestArmorTransform = *body.chest;
  equipment.rightHandTransform = *body.hand;
  equipment.pistolTransformData = equipment.rifleTransformData = body.gunPose;
  equipment.helmetData = body.helmetPose;
  equipment.chestData = body.vestPose;
  bot.indicator = model.AddChild("HitFlash", {.position = {0, 2.05f, 0}});
  if (looks.hitMark) looks.hitMark(*bot.indicator);
  combat.indicator = bot.indicator;
  combat.equipmentController = equipment;
  AddAimRigs(node, combat, body, build.weaponCamera->GetNode());

  Node& canvas =
      AddWorldCanvas(node, "HealthBar", {200, 28}, {.position = {0, 2.1f, 0}, .scale = Vec3(0.0035f)});
  const kit::BarParts bar = kit::AddBar(canvas, "Bar", Stretched(), {.tone = kit::kRed, .value = 1});
  auto& healthBar = canvas.Add<EnemyHealthBar>();
  healthBar.fillImgParent = bar.node;
  healthBar.fillImage = bar.slider;
  vitality.healthBar = healthBar;
  // Emptied, the bar goes with the body that falls out from under it.
  bot.OnDeath.Add(canvas, [fill = Handle(bar.node)] {
    if (fill) kit::PopOut(*fill).SetDelay(0.35f);
  });
  vitality.localCanvas = canvas;
  vitality.cam = *build.weaponCamera;
  build.bots.push_back(&bot);
}

void AddBots(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  Node& node = root.AddChild("Bots");
  build.parts.botPool = &node.Add<RescueBotPool>();
  const AnimationGraph graph = BotGraph(StillOf);
  const std::vector<int> kinds = records.BotsOfEachKind();
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    Node& pool = node.AddChild(fmt::format("Kind{}", kind));
    BotPoolData& data = build.parts.botPool->botPool.emplace_back(BotPoolData{.name = pool.name});
    for (int i = 0; i < kinds[kind]; ++i) {
      AddBot(pool, build, kind, graph, looks);
      data.bots.emplace_back(*build.bots.back());
    }
  }
  for (RescueEnemyBot* bot : build.bots)
    bot->GetNode().Require<BotCombat>().playerTransform = build.parts.rotator->GetNode();
}

void AddPools(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  RescueParts& p = build.parts;
  p.bullets = &root.AddChild("Bullets").Add<BulletPool>();
  p.bullets->aimTransform = *build.aimPoint;
  p.armour = &root.AddChild("Armour").Add<EquipmentPool>();
  for (const ArmorType type : {ArmorType::helmet, ArmorType::chestArmor}) {
    ArmorPoolData& pool =
        type == ArmorType::helmet ? p.armour->helmetEquiptmentPool : p.armour->chestEquiptmentPool;
    pool.armorTemplate = [data = records.Armor(type), dress = looks.armour](Node& parent) -> BotArmorHolder& {
      const bool helmet = data.armorType == ArmorType::helmet;
      Node& piece = parent.AddChild(helmet ? "Helmet" : "Vest");
      // Round what it guards, so that a shot at it strikes it first: the crown of the head down to the
      // brow, and the chest and back over the hit zones of the trunk.
      auto& solid = piece.Add<BoxCollider>(helmet ? kHelmetSize : kVestSize);
      solid.center = helmet ? kHelmetCentre : Vec3();
      auto& holder = piece.Add<BotArmorHolder>();
      holder.armorData = data;
      holder.model = piece.AddChild("Model");
      if (dress) dress(*holder.model, data.armorType);
      holder.rb = piece.Add<RigidBody>();
      return holder;
    };
  }
  p.effects = &root.AddChild("Effects").Add<VfxPool>();
  if (looks.impact) {
    using enum BulletMuzzleType;
    for (const auto [surface, pool] : {std::pair{wood, &p.effects->woodPool},
                                       {stone, &p.effects->stonePool},
                                       {metal, &p.effects->metalPool},
                                       {blood, &p.effects->bloodPool}}) {
      pool->particleTemplate = [impact = looks.impact, surface](Node& parent) -> ParticleEmitter& {
        return impact(parent, surface);
      };
    }
  }
  Node& hud = AddCanvas(root, "DamageTexts", layers::kLevelHud);
  p.texts = &hud.Add<WorldTextPool>();
  p.texts->textTemplate = [](Node& parent) -> WorldDamageText& {
    Node& node = AddRect(parent, "Damage", {.size = {240, 110}});
    auto& text = node.Add<WorldDamageText>();
    text.damageText = kit::AddText(node, "Number", Stretched(), "0", kit::Outlined(kit::kHeadingText));
    return text;
  };
}

void AddHud(Node& root, RescueBuild& build, const RescueLooks& looks) {
  if (looks.hud) {
    looks.hud(root, build);
    build.parts.rotator->crosshairTransform = build.parts.hud->crossHairAnimator->GetNode();
    return;
  }
  Node& canvas = AddCanvas(root, "Hud", layers::kLevelHud);
  RescueUIManager& hud = canvas.Add<RescueUIManager>();
  hud.ammoText = kit::AddText(canvas, "Ammo", {.size = {200, 80}}, "0");
  hud.killedEnemyText = kit::AddText(canvas, "Kills", {.size = {100, 80}}, "0");
  hud.enemyTotalCountText = kit::AddText(canvas, "Total", {.size = {100, 80}}, "/0");
  hud.reloadImage = AddRect(canvas, "Reload", {.size = {100, 100}}).Add<Image>();
  hud.playerHealth = AddRect(canvas, "Health", {.size = {400, 40}}).Add<Image>();
  hud.deathIcon = AddRect(canvas, "Skull", {.size = {80, 80}});
  hud.crossHairAnimator = AddRect(canvas, "Crosshair", {.size = {120, 120}}).Add<Animator>();
  auto& damage = canvas.Add<RescueDamageEffectController>();
  for (int i = 0; i < 4; ++i) damage.crackObjects.emplace_back(AddRect(canvas, fmt::format("Crack{}", i)));
  damage.radObject = AddRect(canvas, "Rad");
  hud.damageEffectController = damage;
  build.parts.hud = &hud;
  build.parts.rotator->crosshairTransform = hud.crossHairAnimator->GetNode();
}

void AddDummies(Node& root, RescueBuild& build, const RescueRecords& records) {
  RescueParts& p = build.parts;
  p.tutorial = &root.AddChild("Tutorial").Add<RescueTutorial>();
  p.tutorial->lvManager = *p.level;
  p.tutorial->canvasObject = AddRect(AddCanvas(root, "Instruction", 4), "Words");
  for (const DummyRecord& record : records.dummies) {
    Node& node = root.AddChild("Dummy", {.position = record.position, .euler = {0, record.turn, 0}});
    auto& dummy = node.Add<RescueDummy>();
    dummy.dummyStartHealth = record.health;
    dummy.cam = *build.weaponCamera;
    dummy.uiController = *p.hud;
    dummy.tutoManager = *p.tutorial;
    dummy.textPool = *p.texts;
    // Lying along +z, so that 90 degrees about x stands it up.
    Node& pivot = node.AddChild("Pivot", {.euler = {90, 0, 0}});
    dummy.pivot = pivot;
    for (const bool isHead : {true, false}) {
      Node& zone = pivot.AddChild(isHead ? "Head" : "Body", {.position = {0, 0, isHead ? -1.5f : -0.8f}});
      zone.tag = kEnemy;
      if (isHead) {
        zone.Add<SphereCollider>(0.22f);
      } else {
        zone.Add<BoxCollider>(Vec3(0.5f, 0.3f, 1.1f));
      }
      auto& hit = zone.Add<HumanoidCollider>();
      hit.isHead = isHead;
      hit.muzzleType = BulletMuzzleType::wood;  // Plywood splinters; it does not bleed.
      hit.OnGetHit.Add(dummy, &RescueDummy::GetDamage);
    }
    p.tutorial->dummies.emplace_back(dummy);
    build.dummies.push_back(&dummy);
  }
}

}  // namespace

RescueBuild AddRescueParts(Node& root, const RescueRecords& records, bool tutorial,
                           const RescueLooks& looks) {
  RescueBuild build;
  RescueParts& p = build.parts;
  p.level = &root.Add<RescueLevelManager>();
  p.path = &root.AddChild("PathController").Add<PathController>();
  p.path->levelManager = *p.level;
  AddPaths(root, *p.path, records, tutorial);
  AddArsenal(root, build, records, looks);
  AddPlayer(root, build, looks);
  p.path->playerSkinedTransform = p.skin->GetNode();
  p.path->playerWeaponTransform = build.parts.rotator->GetNode();
  p.camera->pathController = *p.path;
  AddPools(root, build, records, looks);
  AddBots(root, build, records, looks);
  p.path->botPool = *p.botPool;
  AddHud(root, build, looks);
  Node& tick = root.AddChild("Tick");
  p.input = &tick.Add<RescueInputManager>();
  p.update = &tick.Add<RescueUpdate>();
  p.level->Configure({.levels = tutorial ? std::vector<LevelData>{LevelData{}} : records.levels,
                      .enemyTotal = tutorial ? std::optional<int>(std::ssize(records.dummies)) : std::nullopt,
                      .practice = tutorial,
                      .botPool = *p.botPool,
                      .textPool = *p.texts,
                      .rescueUI = *p.hud,
                      .skinController = *p.skin,
                      .arsenalController = *p.arsenal});
  if (tutorial) AddDummies(root, build, records);
  WireLevel(p);
  for (RescueEnemyBot* bot : build.bots) WireBot(p, *bot);
  return build;
}

}  // namespace kestrow::Rescue
