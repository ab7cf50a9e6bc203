/*
 * Builds a rescue level's working parts under one root and wires them together. `AddRescueParts`
 * fills a `RescueBuild` step by step, and later steps dereference the pointers that earlier ones
 * left in `build.parts`, so the calls cannot be reordered freely. The aim's settings travel
 * furthest: `AddPlayer` starts them, and `AddHud` completes them with the cross hair and gives
 * them to the rotator. The practice stand goes the same way, with dummies added once the HUD, the
 * damage texts and the level manager exist.
 */
#include "minigames/action/rescue/staging/rescue_parts.h"

#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/rescue/staging/rescue_part_makers.h"
#include "shell/layers.h"

namespace kestrow::Rescue {
namespace {

/// The levels' paths by their index, or the tutorial's alone.
std::vector<Handle<Node>> AddPaths(Node& root, const RescueRecords& records, bool tutorial) {
  Node& paths = root.AddChild("Paths");
  std::vector<Handle<Node>> laid;
  // Handles are laid in the order of the records, so that handle i is path i; the practice path,
  // laid alone, is 0.
  const auto add = [&](const std::vector<PathPointRecord>& points, int i) {
    Node& node = paths.AddChild(fmt::format("Path{}", i));
    AddPathPoints(node, points);
    laid.emplace_back(node);
  };
  if (tutorial) {
    add(records.tutorialPath, 0);
  } else {
    for (int i = 0; i < std::ssize(records.paths); ++i) add(records.paths[i], i);
  }
  return laid;
}

/// A plain HUD of the right parts, where the looks give none.
RescueUIManager& AddPlainHud(Node& root) {
  Node& canvas = AddCanvas(root, "Hud", layers::kLevelHud);
  RescueUIManager& hud = canvas.Add<RescueUIManager>();
  RescueUIManager::Settings parts{
      .ammoText = kit::AddText(canvas, "Ammo", {.size = {200, 80}}, "0"),
      .killedEnemyText = kit::AddText(canvas, "Kills", {.size = {100, 80}}, "0"),
      .enemyTotalCountText = kit::AddText(canvas, "Total", {.size = {100, 80}}, "/0"),
      .reloadImage = AddRect(canvas, "Reload", {.size = {100, 100}}).Add<Image>(),
      .playerHealth = AddRect(canvas, "Health", {.size = {400, 40}}).Add<Image>(),
      .deathIcon = AddRect(canvas, "Skull", {.size = {80, 80}}),
      .hsAnimator =
          AddRect(canvas, "HeadShot", {.size = {620, 130}})
              .Add<Animator>(AnimationGraph(
                  {{.name = "Hidden", .clip = Still(1, true)}, {.name = "HsOpen", .clip = Still(1.1f)}}, {})),
      .crossHairAnimator = AddRect(canvas, "Crosshair", {.size = {120, 120}}).Add<Animator>()};
  auto& damage = canvas.Add<RescueDamageEffectController>();
  RescueDamageEffectController::Settings overlays;
  for (int i = 0; i < 4; ++i) overlays.crackObjects.emplace_back(AddRect(canvas, fmt::format("Crack{}", i)));
  Node& rad = AddRect(canvas, "Rad", Stretched());
  overlays.radAnimator = rad.Add<Animator>(AnimationGraph(
      {{.name = "Still", .clip = Still(1, true)}, {.name = "A_RadFadeOut", .clip = Still(0.6f)}}, {}));
  overlays.radObject = rad;
  damage.Configure(std::move(overlays));
  // Must come before the move below, which hands `parts` over to the HUD.
  parts.damageEffectController = damage;
  hud.Configure(std::move(parts));
  return hud;
}

void AddHud(Node& root, RescueBuild& build, const RescueLooks& looks, PlayerRotator::Settings aim) {
  if (looks.hud) {
    // The reference that comes back is not used: the builder has to set `build.parts.hud` itself,
    // as it is read just below.
    looks.hud(root, build);
  } else {
    build.parts.hud = &AddPlainHud(root);
  }
  // The cross hair is read back from the HUD's settings, so the HUD must be configured by now,
  // with its `crossHairAnimator` given. The rotator has existed since `AddPlayer` but gets its
  // settings only here.
  aim.crosshairTransform = build.parts.hud->settings.crossHairAnimator->GetNode();
  build.parts.rotator->Configure(std::move(aim));
}

/// A plywood gunman that stands up on its post, and falls back when shot down.
RescueDummy& AddDummy(Node& root, const RescueBuild& build, const DummyRecord& record) {
  const RescueParts& p = build.parts;
  Node& node = root.AddChild("Dummy", {.position = record.position, .euler = {0, record.turn, 0}});
  auto& dummy = node.Add<RescueDummy>();
  // Lying along +z, so that 90 degrees about x stands it up.
  Node& pivot = node.AddChild("Pivot", {.euler = {90, 0, 0}});
  // The weapon camera, HUD, tutorial and texts are dereferenced here, so all four must have been
  // made before the first dummy.
  dummy.Configure({.dummyStartHealth = record.health,
                   .cam = *build.weaponCamera,
                   .uiController = *p.hud,
                   .tutoManager = *p.tutorial,
                   .textPool = *p.texts,
                   .pivot = pivot});
  // With the pivot at 90 degrees about x, local -z points up: the head's middle stands 1.5 above
  // the node, and the body, 1.1 long round 0.8, reaches from 0.25 to 1.35.
  for (const bool isHead : {true, false}) {
    Node& zone = pivot.AddChild(isHead ? "Head" : "Body", {.position = {0, 0, isHead ? -1.5f : -0.8f}});
    if (isHead) {
      zone.Add<SphereCollider>(0.22f);
    } else {
      zone.Add<BoxCollider>(Vec3(0.5f, 0.3f, 1.1f));
    }
    HumanoidCollider& hit = AddHitZone(zone, isHead);
    hit.muzzleType = BulletMuzzleType::wood;  // Plywood splinters; it does not bleed.
    // Both zones report to the one dummy; `isHead` on the collider tells a headshot from a body
    // hit.
    hit.OnGetHit.Add(dummy, &RescueDummy::GetDamage);
  }
  return dummy;
}

void AddDummies(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  RescueParts& p = build.parts;
  // Made before the dummies, which hold a reference to it, but configured after them, since its
  // settings list them.
  p.tutorial = &root.AddChild("Tutorial").Add<RescueTutorial>();
  Node& words = looks.instruction ? looks.instruction(p.hud->GetNode())
                                  : AddRect(AddCanvas(root, "Instruction", 4), "Words");
  RescueTutorial::Settings stand{.canvasObject = words, .lvManager = *p.level};
  for (const DummyRecord& record : records.dummies) {
    RescueDummy& dummy = AddDummy(root, build, record);
    stand.dummies.emplace_back(dummy);
    build.dummies.push_back(&dummy);
  }
  p.tutorial->Configure(std::move(stand));
}

}  // namespace

SharedClip Still(float seconds, bool loop) { return Clip{.length = seconds, .loop = loop}; }

HumanoidCollider& AddHitZone(Node& where, bool isHead) {
  where.tag = kEnemy;
  auto& hit = where.Add<HumanoidCollider>();
  hit.isHead = isHead;
  return hit;
}

RescueBuild AddRescueParts(Node& root, const RescueRecords& records, bool tutorial,
                           const RescueLooks& looks) {
  RescueBuild build;
  RescueParts& p = build.parts;
  // The level manager and the path controller are made first and configured later: `AddPlayer`
  // already points the arms and the walk-in camera at the path controller, while the settings of
  // both need parts that come in between.
  p.level = &root.Add<RescueLevelManager>();
  p.path = &root.AddChild("PathController").Add<PathController>();
  std::vector<Handle<Node>> paths = AddPaths(root, records, tutorial);
  AddArsenal(root, build, records, looks);
  PlayerRotator::Settings aim = AddPlayer(root, build, looks);
  AddPools(root, build, records, looks);
  AddBots(root, build, records, looks);
  // The path gets two nodes to work with: the officer, which carries the skin, and the
  // first-person rig, which carries the rotator.
  p.path->Configure({.levelManager = *p.level,
                     .allPathParents = std::move(paths),
                     .botPool = *p.botPool,
                     .playerSkinedTransform = p.skin->GetNode(),
                     .playerWeaponTransform = p.rotator->GetNode()});
  AddHud(root, build, looks, std::move(aim));
  Node& tick = root.AddChild("Tick");
  p.input = &tick.Add<RescueInputManager>();
  p.update = &tick.Add<RescueUpdate>();
  // Practice plays one default level without bots, so the total of enemies is given outright:
  // three dummy records make it 3. For real levels it is left empty.
  p.level->Configure({.levels = tutorial ? std::vector<LevelData>{LevelData{}} : records.levels,
                      .enemyTotal = tutorial ? std::optional<int>(std::ssize(records.dummies)) : std::nullopt,
                      .practice = tutorial,
                      .botPool = *p.botPool,
                      .textPool = *p.texts,
                      .rescueUI = *p.hud,
                      .skinController = *p.skin,
                      .arsenalController = *p.arsenal});
  if (tutorial) AddDummies(root, build, records, looks);
  // Wiring comes last, when the input, the update and, in practice, the tutorial are in `p`; the
  // bots are then wired one at a time.
  WireLevel(p);
  for (RescueEnemyBot* bot : build.bots) WireBot(p, *bot);
  return build;
}

}  // namespace kestrow::Rescue
