#include "art/ui/kit.h"
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/action/rescue/staging/rescue_part_makers.h"

namespace kestrow::Rescue {
namespace {

SharedClip StillOf(std::string_view state) {
  const bool loops =
      state == "Idle" || state == "Walk" || state == "Run" || state == "Crouch" || state == "Aim";
  return Still(loops ? 1 : state == "Reload" ? 0.8f : 0.3f, loops);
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

/// A bot's rules, each a component of its node, in the order that they start.
RescueEnemyBot& AddBotRules(Node& node, RescueEnemyBot::Settings& settings) {
  auto& bot = node.Add<RescueEnemyBot>();
  settings.botBehaviour = node.Add<RescueBotBehaviour>();
  node.Add<BotPatrol>();
  node.Add<BotCombat>();
  node.Add<BotDeath>();
  node.Add<VitalitySystem>();
  node.Add<EquipmentController>();
  return bot;
}

/// The model, whose animator plays the bot's states, and the ragdoll that it falls as.
void AddBotModel(Node& node, RescueEnemyBot::Settings& bot, const BotBody& body, const AnimationGraph& graph,
                 bool dressed) {
  bot.model = *body.model;
  Animator& animator = body.model->GetOrAdd<Animator>();
  if (!dressed) animator.SetGraph(graph);
  auto& ragdoll = node.Add<RagdolController>();
  ragdoll.animator = animator;
  if (body.limp) ragdoll.limp.Add(node, body.limp);
}

/// The hit zones, and the bones that the armour and the gun are put on, as the body gives them, with the
/// arsenal and the armour's pool that they come from.
void FitBody(Node& node, RescueEnemyBot::Settings& bot, const BotBody& body, const RescueParts& p) {
  bot.colliders.emplace_back(AddHitZone(*body.head, true));
  for (Node* part : body.body) bot.colliders.emplace_back(AddHitZone(*part, false));
  EquipmentController::Settings equipment{.arsenal = *p.arsenal,
                                          .helmetTransform = *body.head,
                                          .chestArmorTransform = *body.chest,
                                          .rightHandTransform = *body.hand,
                                          .helmetData = body.helmetPose,
                                          .chestData = body.vestPose,
                                          .pistolTransformData = body.gunPose,
                                          .rifleTransformData = body.gunPose};
  if (p.armour) {
    equipment.GetEquipmentFromPool = [armour = Handle(p.armour)](Node& bone, ArmorType type,
                                                                 const TransformData& pose) {
      return armour ? armour->GetArmorFromPool(bone, type, pose) : nullptr;
    };
  }
  node.Require<EquipmentController>().Configure(std::move(equipment));
}

/// A fighting bot's chest, and the gun in its hands with it, turns to the player's eyes, and its head looks
/// at them; then its arm puts the gun's muzzle on them. The fight weighs in the rig of the gun in hand, by
/// its id - 1; bots carry ids 1 and 2, which both hold the gun straight out from the chest. Until the fight,
/// and from its end, the rigs and the arm's aim weigh nothing.
void AddAimRigs(Node& bot, BotCombat::Settings& combat, const BotBody& body, Node& eyes) {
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

/// The mark over the head that shows once the bot has hit the player, and the aim of the fight at the
/// player's rig.
void AddCombatParts(Node& node, RescueEnemyBot::Settings& bot, const BotBody& body, const RescueBuild& build,
                    const RescueLooks& looks) {
  bot.indicator = body.model->AddChild("HitFlash", {.position = {0, 2.05f, 0}});
  if (looks.hitMark) looks.hitMark(*bot.indicator);
  BotCombat::Settings combat{.indicator = bot.indicator,
                             .playerTransform = build.parts.rotator->GetNode(),
                             .equipmentController = node.Require<EquipmentController>()};
  AddAimRigs(node, combat, body, build.weaponCamera->GetNode());
  node.Require<BotCombat>().Configure(std::move(combat));
}

void AddHealthBar(RescueEnemyBot& bot, Camera& eyes) {
  Node& node = bot.GetNode();
  Node& canvas =
      AddWorldCanvas(node, "HealthBar", {200, 28}, {.position = {0, 2.1f, 0}, .scale = Vec3(0.0035f)});
  const kit::BarParts bar = kit::AddBar(canvas, "Bar", Stretched(), {.tone = kit::kRed, .value = 1});
  auto& healthBar = canvas.Add<EnemyHealthBar>();
  healthBar.fillImgParent = bar.node;
  healthBar.fillImage = bar.slider;
  node.Require<VitalitySystem>().Configure({.cam = eyes, .localCanvas = canvas, .healthBar = healthBar});
  // Emptied, the bar goes with the body that falls out from under it.
  bot.OnDeath.Add(canvas, [fill = Handle(bar.node)] {
    if (fill) kit::PopOut(*fill).SetDelay(0.35f);
  });
}

RescueEnemyBot& AddBot(Node& parent, const RescueBuild& build, int kind, const AnimationGraph& graph,
                       const RescueLooks& looks) {
  Node& node = parent.AddChild(fmt::format("Bot{}.{}", kind, parent.ChildCount()));
  node.SetActive(false);
  RescueEnemyBot::Settings settings{.BotId = kind};
  RescueEnemyBot& bot = AddBotRules(node, settings);
  const BotBody body = looks.botBody ? looks.botBody(node, kind) : PlainBody(node, kind);
  AddBotModel(node, settings, body, graph, looks.botBody != nullptr);
  FitBody(node, settings, body, build.parts);
  AddCombatParts(node, settings, body, build, looks);
  bot.Configure(std::move(settings));
  AddHealthBar(bot, *build.weaponCamera);
  return bot;
}

}  // namespace

void AddBots(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks) {
  Node& node = root.AddChild("Bots");
  build.parts.botPool = &node.Add<RescueBotPool>();
  const AnimationGraph graph = BotGraph(StillOf);
  const std::vector<int> kinds = records.BotsOfEachKind();
  RescueBotPool::Settings pools;
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    Node& pool = node.AddChild(fmt::format("Kind{}", kind));
    BotPoolData& data = pools.botPool.emplace_back(BotPoolData{.name = pool.name});
    for (int i = 0; i < kinds[kind]; ++i) {
      RescueEnemyBot& bot = AddBot(pool, build, kind, graph, looks);
      build.bots.push_back(&bot);
      data.bots.emplace_back(bot);
    }
  }
  build.parts.botPool->Configure(std::move(pools));
}

}  // namespace kestrow::Rescue
