#include "minigames/action/rescue/staging/rescue_parts.h"

#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace kestrow::Rescue {
namespace {

constexpr char kEnemy[] = "Enemy";

SharedClip Still(float seconds, bool loop = false, std::vector<ClipEvent> events = {}) {
  return Clip{.length = seconds, .loop = loop, .events = std::move(events)};
}

/// The guns of the arsenal: of each basic one, enough for the bots of the busiest level and the player; of
/// each skinned one, the one that the player may hold.
void AddArsenal(Node& root, RescueBuild& build, const RescueRecords& records) {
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
      holder.bulletPivot = gun.AddChild("Muzzle", {.position = {0, 0.05f, 0.5f}});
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
void AddPlayer(Node& root, RescueBuild& build) {
  RescueParts& p = build.parts;
  Node& officer = root.AddChild("Officer");
  p.skin = &officer.Add<RescueSkinController>();
  Node& model = officer.AddChild("Model");
  model.Add<Animator>(AnimationGraph({{.name = "Idle", .clip = Still(1, true)},
                                      {.name = "Turn", .clip = Still(0.4f)},
                                      {.name = "Walk", .clip = Still(1, true)}},
                                     {{.from = "Turn", .to = "Idle"}}));
  p.skin->animators.emplace_back(model.Require<Animator>());
  Node& hand = model.AddChild("Hand", {.position = {0.25f, 1, 0.3f}});
  p.skin->weaponPivotTrasnforms.emplace_back(hand);
  for (const WeaponData& weapon : Weapons()) {
    Node& gun = hand.AddChild(fmt::format("Gun{}", weapon.weaponID));
    gun.Add<RescueWeaponHolder>().weaponData = weapon;
    p.skin->weaponTransforms.emplace_back(gun);
  }

  Node& rig = root.AddChild("Rig");
  Node& turn = rig.AddChild("Turn");
  Node& cover = turn.AddChild("Cover", {.position = {0, 2.8f, 0}});
  Node& eyes = cover.AddChild("Eyes");
  build.weaponCamera = &eyes.Add<Camera>();
  p.player = &eyes.Add<RescuePlayer>();
  p.player->fpsCam = eyes;
  build.aimPoint = &turn.AddChild("Aim", {.position = {0, 2.8f, 25}});
  Node& arms = eyes.AddChild("Arms");
  p.arms = &arms.Add<ArmHandler>();
  p.arms->armAnimator = arms.Add<Animator>();
  p.arms->rHandPivot = arms.AddChild("HandR");
  p.arms->lHandPivot = arms.AddChild("HandL");
  p.arms->coverTransform = cover;
  p.ray = &arms.Add<RayManager>();
  p.ray->aimTransform = *build.aimPoint;

  p.rotator = &rig.Add<PlayerRotator>();
  p.rotator->cam = *build.weaponCamera;
  p.rotator->cameraTransforms = {eyes, cover};
  p.rotator->rotatingObject = turn;
  p.rotator->lookatTarget = *build.aimPoint;
  p.rotator->lookatFollower = arms;
  p.arms->playerRotator = *p.rotator;
  p.vitality = &rig.Add<PlayerVitality>();
  p.vitality->armHandler = *p.arms;
  p.vitality->cam = eyes;

  Node& mainCamera = root.AddChild("MainCamera");
  mainCamera.Add<Camera>();
  p.camera = &root.Add<RescueCameraController>();
  p.camera->mainCamera = mainCamera;
  p.camera->weaponCamera = eyes;
  p.camera->startPosition = {0.6f, 2.1f, -9.5f};
  p.camera->startRotation = {12, 0, 0};
  p.camera->toPosition = {0.4f, 2, -8.6f};
}

void AddBot(Node& parent, RescueBuild& build, int kind, const AnimationGraph& graph) {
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
  Node& model = node.AddChild("Model");
  bot.model = model;
  Animator& animator = model.Add<Animator>(graph);
  node.Add<RagdolController>().animator = animator;

  Node& head = model.AddChild("Head", {.position = {0, 1.5f, 0}});
  head.tag = kEnemy;
  head.Add<SphereCollider>(0.22f);
  auto& headZone = head.Add<HumanoidCollider>();
  headZone.isHead = true;
  Node& body = model.AddChild("Body", {.position = {0, 0.85f, 0}});
  body.tag = kEnemy;
  body.Add<BoxCollider>(Vec3(0.5f, 1.3f, 0.35f));
  auto& bodyZone = body.Add<HumanoidCollider>();
  bot.colliders = {headZone, bodyZone};
  equipment.helmetTransform = head;
  equipment.chestArmorTransform = model.AddChild("Chest", {.position = {0, 1.1f, 0}});
  equipment.rightHandTransform = model.AddChild("HandR", {.position = {0.25f, 1.05f, 0.3f}});
  bot.indicator = model.AddChild("HitFlash", {.position = {0, 1.9f, 0}});
  model.AddChild("Marker", {.position = {0, 2.3f, 0}}).Add<EnemyIndicator>();
  combat.indicator = bot.indicator;
  combat.equipmentController = equipment;

  Node& canvas =
      AddWorldCanvas(model, "HealthBar", {200, 28}, {.position = {0, 2.05f, 0}, .scale = Vec3(0.004f)});
  const kit::BarParts bar = kit::AddBar(canvas, "Bar", Stretched(), {.tone = kit::kRed, .value = 1});
  auto& healthBar = canvas.Add<EnemyHealthBar>();
  healthBar.fillImgParent = bar.node;
  healthBar.fillImage = bar.slider;
  vitality.healthBar = healthBar;
  vitality.localCanvas = canvas;
  vitality.cam = *build.weaponCamera;
  build.bots.push_back(&bot);
}

void AddBots(Node& root, RescueBuild& build, const RescueRecords& records) {
  Node& node = root.AddChild("Bots");
  build.parts.botPool = &node.Add<RescueBotPool>();
  const AnimationGraph graph = BotGraph();
  const std::vector<int> kinds = records.BotsOfEachKind();
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    Node& pool = node.AddChild(fmt::format("Kind{}", kind));
    BotPoolData& data = build.parts.botPool->botPool.emplace_back(BotPoolData{.name = pool.name});
    for (int i = 0; i < kinds[kind]; ++i) {
      AddBot(pool, build, kind, graph);
      data.bots.emplace_back(*build.bots.back());
    }
  }
  for (RescueEnemyBot* bot : build.bots)
    bot->GetNode().Require<BotCombat>().playerTransform = build.parts.rotator->GetNode();
}

void AddPools(Node& root, RescueBuild& build, const RescueRecords& records) {
  RescueParts& p = build.parts;
  p.bullets = &root.AddChild("Bullets").Add<BulletPool>();
  p.bullets->aimTransform = *build.aimPoint;
  p.armour = &root.AddChild("Armour").Add<EquipmentPool>();
  for (const ArmorType type : {ArmorType::helmet, ArmorType::chestArmor}) {
    ArmorPoolData& pool =
        type == ArmorType::helmet ? p.armour->helmetEquiptmentPool : p.armour->chestEquiptmentPool;
    const ArmorData data = records.Armor(type);
    pool.armorTemplate = [data](Node& parent) -> BotArmorHolder& {
      Node& piece = parent.AddChild(data.armorType == ArmorType::helmet ? "Helmet" : "Vest");
      piece.Add<BoxCollider>(Vec3(0.4f));
      auto& holder = piece.Add<BotArmorHolder>();
      holder.armorData = data;
      holder.model = piece.AddChild("Model");
      holder.rb = piece.Add<RigidBody>();
      return holder;
    };
  }
  p.effects = &root.AddChild("Effects").Add<VfxPool>();
  Node& hud = AddCanvas(root, "DamageTexts", 5);
  p.texts = &hud.Add<WorldTextPool>();
  p.texts->textTemplate = [](Node& parent) -> WorldDamageText& {
    Node& node = AddRect(parent, "Damage", {.size = {200, 80}});
    auto& text = node.Add<WorldDamageText>();
    text.damageText = kit::AddText(node, "Number", Stretched(), "0");
    return text;
  };
}

void AddHud(Node& root, RescueBuild& build) {
  Node& canvas = AddCanvas(root, "Hud", 3);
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
      hit.OnGetHit.Add(dummy, &RescueDummy::GetDamage);
    }
    p.tutorial->dummies.emplace_back(dummy);
    build.dummies.push_back(&dummy);
  }
}

}  // namespace

AnimationGraph ArmGraph(float fireSeconds, float reloadSeconds) {
  return AnimationGraph({{.name = "Equip", .clip = Still(0.25f)},
                         {.name = "Idle", .clip = Still(1, true)},
                         {.name = "Fire", .clip = Still(fireSeconds, false, {{fireSeconds * 0.9f, "Fire"}})},
                         {.name = "Reload",
                          .clip = Still(reloadSeconds, false, {{reloadSeconds * 0.98f, "Reload"}}),
                          .speedParameter = "reloadSpeed"},
                         {.name = "Cover", .clip = Still(1, true)},
                         {.name = "UnEquip", .clip = Still(0.3f)}},
                        {{.to = "Reload", .when = {When::Trigger("Reload")}, .fade = 0.05f},
                         {.to = "Fire", .when = {When::Trigger("Fire")}, .fade = 0.02f},
                         {.from = "Equip", .to = "Idle"},
                         {.from = "Fire", .to = "Cover", .when = {When::True("Cover")}, .exitTime = 1},
                         {.from = "Fire", .to = "Idle"},
                         {.from = "Reload", .to = "Cover", .when = {When::True("Cover")}, .exitTime = 1},
                         {.from = "Reload", .to = "Idle"},
                         {.from = "Idle", .to = "Cover", .when = {When::True("Cover")}},
                         {.from = "Cover", .to = "Idle", .when = {When::False("Cover")}}});
}

AnimationGraph BotGraph() {
  std::vector<AnimationState> states = {
      {.name = "Idle", .clip = Still(1, true)}, {.name = "Walk", .clip = Still(1, true)},
      {.name = "Run", .clip = Still(1, true)},  {.name = "Crouch", .clip = Still(1, true)},
      {.name = "Aim", .clip = Still(1, true)},  {.name = "Shoot", .clip = Still(0.2f)},
      {.name = "Reload", .clip = Still(0.8f)},  {.name = "Hit0", .clip = Still(0.3f)},
      {.name = "Hit1", .clip = Still(0.3f)},    {.name = "Hit2", .clip = Still(0.3f)}};
  std::vector<AnimationTransition> ways = {
      {.to = "Hit0", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 0)}, .fade = 0.05f},
      {.to = "Hit1", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 1)}, .fade = 0.05f},
      {.to = "Hit2", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 2)}, .fade = 0.05f},
      {.to = "Reload", .when = {When::Trigger("Reload")}},
      {.to = "Shoot", .when = {When::Trigger("Shooting")}, .fade = 0.05f},
      {.to = "Crouch", .when = {When::True("Crouch")}},
      {.to = "Run", .when = {When::True("isRunning")}},
      {.to = "Walk", .when = {When::True("isWalking")}},
  };
  for (const char* from : {"Shoot", "Reload", "Hit0", "Hit1", "Hit2", "Crouch", "Run", "Walk"}) {
    ways.push_back({.from = from,
                    .to = "Crouch",
                    .when = {When::True("Crouch")},
                    .exitTime = std::string_view(from).starts_with("Hit") || std::string_view(from) == "Shoot"
                                    ? std::optional<float>(1)
                                    : std::nullopt});
    ways.push_back({.from = from, .to = "Aim", .when = {When::True("Aim"), When::False("Crouch")}});
    ways.push_back({.from = from,
                    .to = "Idle",
                    .when = {When::False("Aim"), When::False("isRunning"), When::False("isWalking")}});
  }
  ways.push_back({.from = "Aim", .to = "Idle", .when = {When::False("Aim")}});
  ways.push_back({.from = "Idle", .to = "Aim", .when = {When::True("Aim")}});
  return AnimationGraph(std::move(states), std::move(ways));
}

RescueBuild AddRescueParts(Node& root, const RescueRecords& records, bool tutorial) {
  RescueBuild build;
  RescueParts& p = build.parts;
  p.level = &root.Add<RescueLevelManager>();
  p.level->levels = tutorial ? std::vector<LevelData>{LevelData{}} : records.levels;
  if (tutorial) p.level->enemyTotal = static_cast<int>(records.dummies.size());
  p.path = &root.AddChild("PathController").Add<PathController>();
  p.path->levelManager = *p.level;
  AddPaths(root, *p.path, records, tutorial);
  AddArsenal(root, build, records);
  AddPlayer(root, build);
  p.path->playerSkinedTransform = p.skin->GetNode();
  p.path->playerWeaponTransform = build.parts.rotator->GetNode();
  p.arms->pathController = *p.path;
  p.camera->pathController = *p.path;
  AddPools(root, build, records);
  AddBots(root, build, records);
  p.path->botPool = *p.botPool;
  AddHud(root, build);
  Node& tick = root.AddChild("Tick");
  p.input = &tick.Add<RescueInputManager>();
  p.update = &tick.Add<RescueUpdate>();
  p.level->botPool = *p.botPool;
  p.level->textPool = *p.texts;
  p.level->rescueUI = *p.hud;
  p.level->skinController = *p.skin;
  p.level->arsenalController = *p.arsenal;
  if (tutorial) AddDummies(root, build, records);
  WireLevel(p);
  for (RescueEnemyBot* bot : build.bots) WireBot(p, *bot);
  return build;
}

}  // namespace kestrow::Rescue
