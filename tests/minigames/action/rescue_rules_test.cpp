#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "minigames/action/rescue/equipment.h"
#include "minigames/action/rescue/pools.h"
#include "minigames/action/rescue/staging/rescue_parts.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::Rescue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RescueRecordsTest, EveryLevelHasAPathAndEachFightingPointSomebodyToStartWith) {
  const RescueRecords records = LoadRescueRecords();
  ASSERT_EQ(std::ssize(records.levels), kLevelCount);
  for (const LevelData& level : records.levels) {
    const auto& path = records.paths.at(level.levelID);
    EXPECT_GE(path.size(), 2u);
    EXPECT_GE(level.botProfiles.size(), 6u);
    for (int point = 1; point < std::ssize(path); ++point) {
      EXPECT_TRUE(std::ranges::any_of(
          level.botProfiles,
          [&](const BotProfileScriptable& bot) { return bot.pathID == point && !bot.willComeLater; }))
          << "level " << level.levelID << " point " << point;
    }
    for (const BotProfileScriptable& bot : level.botProfiles) {
      EXPECT_TRUE(bot.weaponData.weaponID == 1 || bot.weaponData.weaponID == 2);
    }
  }
  EXPECT_EQ(records.dummies.size(), 3u);
  EXPECT_EQ(WeaponOfID(999).weaponID, Weapons().front().weaponID) << "a stored id never indexes the list";
  EXPECT_EQ(WeaponOfID(42).weaponID, 42);
}

// A player who ducks and does not turn must still see who shoots: every gunman fights whole within the view
// straight ahead of his point, a body's width inside the upright screen's edge.
TEST(RescueRecordsTest, EveryGunmanFightsWithinTheViewAheadOfHisPoint) {
  const RescueRecords records = LoadRescueRecords();
  const float halfWidth = std::atan(std::tan(kEyesFieldOfView / 2 * kDegToRad) * 9 / 16);
  for (const LevelData& level : records.levels) {
    const std::vector<PathPointRecord>& path = records.paths.at(level.levelID);
    for (const BotProfileScriptable& bot : level.botProfiles) {
      const Vec3 eyes = StandingPosition(path, bot.pathID);
      const Vec3 ahead = FromEuler(path.at(bot.pathID).lookRotation) * kForward;
      Vec3 to = bot.toRunPosition - eyes;
      to.y = 0;
      const float depth = Dot(to, ahead), across = Length(to - ahead * depth);
      EXPECT_LT(across + 0.35f, depth * std::tan(halfWidth))
          << "level " << level.levelID << " point " << bot.pathID << " at " << bot.toRunPosition.x << ", "
          << bot.toRunPosition.z;
    }
  }
}

/// A level of the shooter without its looks, played through its rules.
class RescueRulesTest : public PlatformFixture {
 protected:
  RescueRulesTest() {
    ILevelDoor::current = door;
    DataModel::SelectedWeaponID = 2;
  }

  RescueBuild& Build(bool tutorial = false) {
    Node& node = root.AddChild("Level");
    node.SetActive(false);
    build = AddRescueParts(node, records, tutorial);
    node.SetActive(true);
    return build;
  }

  /// From the start through the officer's turn and walk to the first point, where play begins.
  void Enter() {
    build.parts.level->OnLevelInit();
    ASSERT_TRUE(WaitFor([&] { return build.parts.input->IsActive(); }, 8));
  }

  bool WaitFor(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += Time::PhysicsStep()) {
      if (done()) return true;
      RunFrames();
    }
    return done();
  }

  std::vector<RescueEnemyBot*> Placed() const {
    std::vector<RescueEnemyBot*> placed;
    for (const Handle<RescueEnemyBot>& bot : build.parts.botPool->activeBots()) placed.push_back(bot.Get());
    return placed;
  }

  static void Kill(RescueEnemyBot& bot) { bot.settings.colliders.front()->GetDamage(10000); }

  /// Places one more bot of `profile`, which must outlive it.
  RescueEnemyBot& Spawn(const BotProfileScriptable& profile) {
    const std::vector<RescueEnemyBot*> before = Placed();
    build.parts.path->SpawnBot(profile);
    for (RescueEnemyBot* bot : Placed()) {
      if (!std::ranges::count(before, bot)) return *bot;
    }
    throw std::runtime_error("no bot was placed");
  }

  /// Every gun and piece of armour idle in its pool.
  std::vector<int> Idle() const {
    return {build.parts.arsenal->Idle(1), build.parts.arsenal->Idle(2),
            build.parts.armour->Idle(ArmorType::helmet), build.parts.armour->Idle(ArmorType::chestArmor)};
  }

  const RescueRecords records = LoadRescueRecords();
  FakeDoor& door = root.Add<FakeDoor>();
  RescueBuild build;
};

TEST_F(RescueRulesTest, TheLevelFollowsTheCounterAndTheWinHoldsItAtTheLast) {
  ShooterUIDataModel::StadCurrentMissionIndex = 7;
  BombUIDataModel::BusCurrentMissionIndex = 3;
  Build();
  Enter();
  EXPECT_EQ(build.parts.level->LevelIndex(), 2);
  EXPECT_EQ(build.parts.hud->settings.enemyTotalCountText->Text(), "/7");
  build.parts.level->LevelCompleted(true);
  EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex, 4);
  EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex, 3);
  EXPECT_THAT(door.calls, ElementsAre("operation success 1 after 2.5, shooting"));
  EXPECT_TRUE(Placed().empty());
}

TEST_F(RescueRulesTest, EachDeathBringsTheNextReinforcementAndTheLastMovesThePlayerOn) {
  ShooterUIDataModel::StadCurrentMissionIndex = 1;  // Point 1: two at the start and two to come.
  Build();
  Enter();
  ASSERT_EQ(Placed().size(), 2u);
  Kill(*Placed().front());
  EXPECT_EQ(Placed().size(), 2u) << "the first reinforcement came in";
  Kill(*Placed().front());
  Kill(*Placed().front());
  EXPECT_EQ(build.parts.path->CurrentPoint(), 2);
  Kill(*Placed().front());
  EXPECT_TRUE(build.parts.path->IsMoving());
  EXPECT_EQ(build.parts.hud->settings.killedEnemyText->Text(), "4");
}

TEST_F(RescueRulesTest, ABotKilledWhileRunningStopsWhereItFellAndFiresNoMore) {
  Build();
  Enter();
  build.parts.botPool->WeaponFired();
  RescueEnemyBot& bot = *Placed().front();
  RunSeconds(0.1f);
  const Vec3 fell = bot.GetNode().Position();
  ASSERT_NE(fell, bot.Profile()->toRunPosition);
  Kill(bot);
  const int health = build.parts.vitality->GetHP();
  RunSeconds(1.5f);
  EXPECT_EQ(bot.GetNode().Position(), fell);
  EXPECT_EQ(build.parts.vitality->GetHP(), health) << "nor shoots the player";
  RunSeconds(1);
  EXPECT_FALSE(bot.GetNode().IsActive()) << "the body goes after its 2 s";
}

// Level 1's first point: two gunmen at the start and, as they fall, a third and a heavy in a helmet. The
// restart comes with the helmet on, in the middle of the fight.
TEST_F(RescueRulesTest, ARestartRecallsEveryBotWithItsGunAndArmourAndEndsItsRun) {
  ShooterUIDataModel::StadCurrentMissionIndex = 1;
  Build();
  const std::vector<int> idleAtFirst = {records.MostCarrying(1) + 1, records.MostCarrying(2) + 1, 10, 10};
  EXPECT_EQ(Idle(), idleAtFirst);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Enter();
    build.parts.botPool->WeaponFired();
    RunSeconds(0.2f);
    for (int kills = 0; kills < 2; ++kills) Kill(*Placed().front());
    RunSeconds(0.1f);
    ASSERT_EQ(Idle()[2], 9) << "the heavy came in with his helmet on";
    // The offer's answer, in the middle of the fight: every part starts again from the first point.
    build.parts.level->LevelStart();
    EXPECT_EQ(Idle()[2], 10) << "the recalled heavy's helmet went back";
    for (RescueEnemyBot* bot : build.bots) {
      SCOPED_TRACE(bot->GetNode().name);
      EXPECT_TRUE(bot->GetNode().FindAll<BotArmorHolder>().empty()) << "no piece hangs on a bot";
    }
    for (RescueEnemyBot* bot : Placed()) {
      EXPECT_EQ(bot->GetNode().Position(), bot->Profile()->startingPosition);
      EXPECT_EQ(bot->settings.botBehaviour->CurrentState(), BotState::Patrol);
    }
    RunSeconds(3);
    for (RescueEnemyBot* bot : Placed()) {
      EXPECT_EQ(bot->settings.botBehaviour->CurrentState(), BotState::Patrol);
      EXPECT_NEAR(bot->GetNode().Position().z, bot->Profile()->startingPosition.z, 0.01f) << "no stale run";
    }
    EXPECT_EQ(build.parts.path->CurrentPoint(), 1) << "the old entry walk did not land";
  }
  build.parts.level->LevelCompleted(false);
  RunSeconds(2.5f);
  EXPECT_EQ(Idle()[0] + Idle()[1], idleAtFirst[0] + idleAtFirst[1] - 1) << "only the player's gun is out";
  EXPECT_EQ(Idle()[2], 10);
  EXPECT_EQ(Idle()[3], 10);
}

// Level 3 won with both of its armoured men on, then level 4 played in the same scene: every bot of the pools
// wears what its new profile gives, and nothing else, and holds its new gun.
TEST_F(RescueRulesTest, TwoLevelsInARowReuseTheBotsWithoutTheirOldArmourOrGuns) {
  ShooterUIDataModel::StadCurrentMissionIndex = 3;
  Build();
  Enter();
  for (const int heavy : {3, 6}) build.parts.path->SpawnBot(records.levels[3].botProfiles[heavy]);
  ASSERT_EQ(build.parts.armour->Idle(ArmorType::chestArmor), 9);
  build.parts.level->LevelCompleted(true);
  RunSeconds(0.5f);

  Enter();
  ASSERT_EQ(build.parts.level->LevelIndex(), 4);
  for (const int heavy : {2, 5}) build.parts.path->SpawnBot(records.levels[4].botProfiles[heavy]);
  int worn = 0;
  for (RescueEnemyBot* bot : build.bots) {
    const bool placed = std::ranges::count(Placed(), bot) > 0;
    const std::vector<BotArmorHolder*> pieces = bot->GetNode().FindAll<BotArmorHolder>();
    const auto* armour = bot->GetNode().Require<EquipmentController>().WornArmor();
    SCOPED_TRACE(bot->GetNode().name);
    if (!placed || bot->Profile()->armorType == ArmorType::none) {
      EXPECT_EQ(armour, nullptr);
      EXPECT_TRUE(pieces.empty()) << "no piece of an earlier life hangs on the bot";
      continue;
    }
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->settings.armorData.armorType, bot->Profile()->armorType);
    EXPECT_THAT(pieces, ElementsAre(armour));
    EXPECT_EQ(bot->GetNode().Require<EquipmentController>().ActiveWeapon()->GetWeaponID(),
              bot->Profile()->weaponData.weaponID);
    ++worn;
  }
  EXPECT_EQ(worn, 2);
  EXPECT_EQ(build.parts.armour->Idle(ArmorType::helmet) + build.parts.armour->Idle(ArmorType::chestArmor),
            18);
}

// At a point with cover: a release ducks 0.1 s later; a shot from cover first stands up, and the gun fires
// only once the rise of 0.25 s is over.
TEST_F(RescueRulesTest, LettingGoDucksAfterATenthAndTheFirstShotWaitsForTheRise) {
  Build();
  Enter();
  ArmHandler& arms = *build.parts.arms;
  ASSERT_TRUE(build.parts.path->HasPointCover());
  ASSERT_TRUE(arms.IsStand());
  arms.TakeCoverForced();
  RunSeconds(0.05f);
  EXPECT_TRUE(arms.IsStand());
  RunSeconds(0.1f);
  EXPECT_FALSE(arms.IsStand());
  RunSeconds(0.5f);

  const int ammo = arms.ActiveWeapon()->GetAmmo();
  arms.WeaponFire();
  EXPECT_TRUE(arms.IsStand());
  EXPECT_FALSE(arms.IsStandAndCanFire());
  for (float held = 0; held < 0.2f; held += kFrameSeconds) {
    RunFrames();
    arms.WeaponFire();
  }
  EXPECT_EQ(arms.ActiveWeapon()->GetAmmo(), ammo) << "no shot while standing up";
  RunSeconds(0.1f);
  EXPECT_TRUE(arms.IsStandAndCanFire());
  arms.WeaponFire();
  EXPECT_LT(arms.ActiveWeapon()->GetAmmo(), ammo);
}

TEST_F(RescueRulesTest, ABodyHandedOutWithinItsTwoSecondsIsNotHiddenUnderTheNewBot) {
  Build();
  Enter();
  RescueEnemyBot& first = *Placed().front();
  Kill(first);
  RunSeconds(0.5f);
  BotProfileScriptable again = *first.Profile();
  again.startingPosition = {0, 0, 30};
  // Placed until its kind runs dry: the body comes round again.
  while (!std::ranges::count(Placed(), &first)) {
    if (!build.parts.botPool->GetBotFromPool(again)) break;
  }
  ASSERT_THAT(Placed(), testing::Contains(&first));
  RunSeconds(2);
  EXPECT_TRUE(first.GetNode().IsActive());
  logged.clear();
  EXPECT_EQ(build.parts.botPool->GetBotFromPool(again), nullptr);
  EXPECT_THAT(logged, testing::Contains(HasSubstr("no idle bot of kind")));
}

TEST_F(RescueRulesTest, ArmourTakesTheHitsUntilItBreaksAndTheLossCriesAndKeepsTheCounter) {
  ShooterUIDataModel::StadCurrentMissionIndex = 3;
  Build();
  Enter();
  RescueEnemyBot* heavy = nullptr;
  build.parts.path->SpawnBot(records.levels[3].botProfiles[3]);  // In chest armour of 80.
  heavy = Placed().back();
  BotArmorHolder& vest = *heavy->GetNode().Require<EquipmentController>().WornArmor();
  const int health = heavy->GetNode().Require<VitalitySystem>().HealthPoints();
  vest.GetDamage(50);
  EXPECT_TRUE(vest.IsActive());
  vest.GetDamage(50);
  EXPECT_FALSE(vest.IsActive());
  EXPECT_EQ(heavy->GetNode().Require<VitalitySystem>().HealthPoints(), health) << "the excess is lost";
  EXPECT_EQ(heavy->GetNode().Require<EquipmentController>().WornArmor(), nullptr);

  build.parts.vitality->GetHit(60);  // Standing: a sixth.
  EXPECT_EQ(build.parts.vitality->GetHP(), 90);
  build.parts.vitality->GetHit(5);
  EXPECT_EQ(build.parts.vitality->GetHP(), 90) << "below 6 never hurts a standing player";
  build.parts.arms->TakeCoverAnimation();
  build.parts.vitality->GetHit(95);
  EXPECT_TRUE(build.parts.vitality->IsDead());
  EXPECT_THAT(door.calls,
              ElementsAre("operation fail after 1.4, shooting", testing::StartsWith("headline 0")));
  EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex, 3);
  EXPECT_FALSE(build.parts.input->IsActive());
}

// A gunman's hit on the officer shows on the screen: the health bar falls and reddens, the red flash flares,
// and a crack more shows, the cracks lit one a hit in turn. A restart clears them and starts the turn again.
TEST_F(RescueRulesTest, AHitOnTheOfficerLowersTheBarFlashesRedAndCracksTheScreenInTurn) {
  Build();
  Enter();
  const RescueUIManager::Settings& hud = build.parts.hud->settings;
  const RescueDamageEffectController::Settings& overlays = hud.damageEffectController->settings;
  const auto cracks = [&overlays] {
    std::vector<bool> shown;
    for (const Handle<Node>& crack : overlays.crackObjects) shown.push_back(crack->IsActiveSelf());
    return shown;
  };
  EXPECT_THAT(cracks(), ElementsAre(false, false, false, false));
  EXPECT_FALSE(overlays.radObject->IsActiveSelf());

  build.parts.vitality->GetHit(60);  // Standing: a sixth of it.
  EXPECT_EQ(build.parts.vitality->GetHP(), 90);
  EXPECT_FLOAT_EQ(hud.playerHealth->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(hud.playerHealth->color.g, 0.9f) << "reddened by the share lost";
  EXPECT_FLOAT_EQ(hud.playerHealth->color.r, 1);
  EXPECT_TRUE(overlays.radObject->IsActiveSelf());
  EXPECT_EQ(overlays.radAnimator->CurrentState(), "A_RadFadeOut");
  EXPECT_THAT(cracks(), ElementsAre(true, false, false, false));
  build.parts.vitality->GetHit(60);
  build.parts.vitality->GetHit(60);
  EXPECT_THAT(cracks(), ElementsAre(true, true, true, false));

  build.parts.level->LevelStart();
  EXPECT_THAT(cracks(), ElementsAre(false, false, false, false));
  EXPECT_FALSE(overlays.radObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(hud.playerHealth->fillAmount, 1);
  build.parts.vitality->GetHit(60);
  EXPECT_THAT(cracks(), ElementsAre(true, false, false, false)) << "the turn starts again from the first";
}

// A helmet lies round the crown, over the head's own zone: a shot at the crown strikes it, one at the face
// the head. Shot through, it leaves the head and falls, and goes after its 2 s.
TEST_F(RescueRulesTest, AShotAtTheCrownStrikesTheHelmetWhichFallsOnceBroken) {
  ShooterUIDataModel::StadCurrentMissionIndex = 3;
  Build();
  Enter();
  build.parts.path->SpawnBot(records.levels[3].botProfiles[6]);  // In a helmet.
  RescueEnemyBot& heavy = *Placed().back();
  BotArmorHolder& helmet = *heavy.GetNode().Require<EquipmentController>().WornArmor();
  const Node& head = heavy.settings.colliders.front()->GetNode();
  ASSERT_TRUE(heavy.settings.colliders.front()->isHead);
  const auto struck = [&](float above) -> Node* {
    const Vec3 at = head.Position() + kUp * above, from = at + heavy.GetNode().Forward() * 4.0f;
    const std::optional<CastHit> hit = Physics::Raycast({from, Normalized(at - from)}, {.maxDistance = 8});
    return hit ? &hit->GetNode() : nullptr;
  };
  EXPECT_EQ(struck(0.2f), &helmet.GetNode());
  EXPECT_EQ(struck(-0.05f), &head);

  const float worn = helmet.GetNode().Position().y;
  helmet.GetDamage(1000);
  RunSeconds(1);
  EXPECT_FALSE(helmet.GetNode().IsWithin(heavy.GetNode()));
  EXPECT_LT(helmet.GetNode().Position().y, worn - 0.5f) << "it falls";
  EXPECT_TRUE(helmet.settings.model->IsActive());
  RunSeconds(1.1f);
  EXPECT_EQ(build.parts.armour->Idle(ArmorType::helmet), 10);
}

// Nine pellets of one shot: their texts come up 0.05 s apart in eight steps, and the ninth starts the cycle
// again at once, beside the first. With a ninth step, as in doubles, it would come up last.
TEST_F(RescueRulesTest, TheShotgunsTextsComeInEightSteps) {
  DataModel::SelectedWeaponID = 42;
  Build();
  Enter();
  EXPECT_EQ(build.parts.texts->weaponType(), WeaponType::shotgun);
  RescueEnemyBot& bot = *Placed().front();
  for (int pellet = 0; pellet < 9; ++pellet) bot.settings.colliders.back()->GetDamage(1);
  std::vector<int> shown;
  RunFrames();
  for (int step = 0; step < 8; ++step) {
    if (step > 0) RunSeconds(0.05f);
    shown.push_back(0);
    for (WorldDamageText* text : build.parts.texts->GetNode().FindAll<WorldDamageText>())
      shown.back() += text->GetNode().IsActive();
  }
  EXPECT_THAT(shown, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RescueRulesTest, TheTutorialEndsWithTheThirdDummyAndIgnoresTheFallen) {
  Build(true);
  Enter();
  EXPECT_EQ(build.parts.hud->settings.enemyTotalCountText->Text(), "/3");
  WorldTextData hit{.Damage = 100};
  for (RescueDummy* dummy : build.dummies) dummy->GetDamage(hit);
  build.dummies.front()->GetDamage(hit);
  EXPECT_EQ(build.parts.tutorial->DownPuppetCount(), 3);
  EXPECT_THAT(door.calls, ElementsAre("operation success 1 after 2.5, shooting"));
}

/// A gunman of 100 health and no armour, placed at point 1 of level 0 in addition to its own.
BotProfileScriptable Plain(const RescueRecords& records) {
  BotProfileScriptable bot = records.levels[0].botProfiles[0];
  bot.BotData.maxHealth = 100;
  bot.armorType = ArmorType::none;
  return bot;
}

std::vector<WorldDamageText*> Shown(const WorldTextPool& texts) {
  std::vector<WorldDamageText*> shown;
  for (WorldDamageText* text : texts.GetNode().FindAll<WorldDamageText>()) {
    if (text->GetNode().IsActive()) shown.push_back(text);
  }
  return shown;
}

// A head takes four times the hit, in the head shot's red; a body the hit itself, in yellow. Only a kill by a
// head shot raises the banner.
TEST_F(RescueRulesTest, AHeadShotCountsFourTimesShowsRedAndOnlyItsKillRaisesTheBanner) {
  Build();
  Enter();
  Animator& banner = *build.parts.hud->settings.hsAnimator;
  int banners = 0;
  build.parts.texts->ShowHeadShotKill.Add(root, [&banners] { ++banners; });
  struct Case {
    bool head;
    std::vector<int> hits;
    int health;
    std::string lastText;
    Color color;
    int banners;
  };
  const BotProfileScriptable plain = Plain(records);
  for (const Case& c : {Case{true, {10}, 60, "40", WorldDamageText::kHeadShot, 0},
                        Case{true, {25}, 0, "100", WorldDamageText::kHeadShot, 1},
                        Case{false, {25, 25, 25}, 25, "25", WorldDamageText::kBody, 0},
                        Case{false, {60, 60}, -20, "60", WorldDamageText::kBody, 0}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.head ? "head" : "body", c.hits.front()));
    banners = 0;
    banner.Play("Hidden");
    RescueEnemyBot& bot = Spawn(plain);
    HumanoidCollider& zone = c.head ? *bot.settings.colliders.front() : *bot.settings.colliders.back();
    ASSERT_EQ(zone.isHead, c.head);
    for (const int hit : c.hits) {
      zone.GetDamage(hit);
      RunFrames();
    }
    EXPECT_EQ(bot.GetNode().Require<VitalitySystem>().HealthPoints(), c.health);
    EXPECT_EQ(bot.IsDead(), c.health <= 0);
    const std::vector<WorldDamageText*> shown = Shown(*build.parts.texts);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->damageText->Text(), c.lastText);
    EXPECT_EQ(shown.back()->damageText->color, c.color);
    EXPECT_EQ(banners, c.banners);
    EXPECT_EQ(banner.CurrentState(), c.banners ? "HsOpen" : "Hidden");
    if (!bot.IsDead()) Kill(bot);
    RunSeconds(2.2f);  // The texts go back, and the body to its pool.
  }
}

/// A wall, a plank and a gunman's stand-in in a row along +z, far from the level, and a gun that fires along
/// +z or straight up.
class RescueBulletTest : public RescueRulesTest {
 protected:
  RescueBulletTest() {
    Build();
    build.parts.bullets->impact.Add(
        root, [this](Vec3, Vec3, BulletMuzzleType surface) { impacts.push_back(surface); });
    Node& gun = root.AddChild("TestGun", {.position = kAt});
    muzzle = gun.AddChild("Muzzle");
    weapon = gun.Add<RescueWeaponHolder>();
    weapon->Configure({.weaponData = WeaponOfID(2), .bulletPivot = muzzle});
  }

  Node& Put(std::string name, float z) {
    Node& node = root.AddChild(std::move(name), {.position = kAt + Vec3(0, 0, z)});
    node.Add<BoxCollider>(Vec3(1));
    return node;
  }

  /// Fires one shot along `direction` and lets it land.
  void Fire(Vec3 direction) {
    muzzle->SetRotation(LookRotation(direction, std::abs(direction.y) > 0.9f ? kForward : kUp));
    build.parts.bullets->GetBulletFromPool(*weapon);
  }

  static constexpr Vec3 kAt{0, 200, 0};
  Handle<Node> muzzle;
  Handle<RescueWeaponHolder> weapon;
  std::vector<BulletMuzzleType> impacts;
};

TEST_F(RescueBulletTest, AShotIntoTheSkyReturnsAtOnceAndOneIntoScenerySplintersWithoutHurting) {
  const int idle = build.parts.bullets->Idle();
  Fire(kUp);
  EXPECT_EQ(build.parts.bullets->Idle(), idle) << "nothing to hit: back at once";
  EXPECT_TRUE(impacts.empty());

  Node& plank = Put("Plank", 6);
  plank.Add<RescueObstacle>().muzzleType = BulletMuzzleType::metal;
  Fire(kForward);
  EXPECT_EQ(build.parts.bullets->Idle(), idle - 1) << "in flight";
  RunSeconds(0.2f);
  EXPECT_THAT(impacts, ElementsAre(BulletMuzzleType::metal));
  EXPECT_EQ(build.parts.bullets->Idle(), idle);

  plank.SetActive(false);
  Put("Wall", 8);
  Fire(kForward);
  RunSeconds(0.2f);
  EXPECT_EQ(impacts.size(), 1u) << "a surface that is nothing of ours plays nothing";
  EXPECT_EQ(build.parts.bullets->Idle(), idle);
}

TEST_F(RescueBulletTest, AHitDamagesOnceAndPlaysItsSurfaceOnceAndTheBulletComesBackOnce) {
  Node& target = Put("Target", 5);
  target.tag = "Enemy";
  auto& zone = target.Add<HumanoidCollider>();
  std::vector<int> damage;
  zone.OnGetHit.Add(root, [&damage](WorldTextData& hit) { damage.push_back(hit.Damage); });
  const int idle = build.parts.bullets->Idle();
  for (int shot = 0; shot < 3; ++shot) Fire(kForward);
  RunSeconds(0.5f);
  EXPECT_THAT(damage, ElementsAre(weapon->GetDamage(), weapon->GetDamage(), weapon->GetDamage()));
  EXPECT_THAT(impacts,
              ElementsAre(BulletMuzzleType::blood, BulletMuzzleType::blood, BulletMuzzleType::blood));
  EXPECT_EQ(build.parts.bullets->Idle(), idle);
  RunSeconds(5);
  EXPECT_EQ(build.parts.bullets->Idle(), idle) << "the auto close gives none back twice";
}

// A gunman who fires every twentieth of a second hits as often as his chance says, and never otherwise.
TEST_F(RescueRulesTest, AGunmanHitsTheTimesThatHisChanceSays) {
  DataModel::SelectedCharacterHealth = 1000000;
  Build();
  Enter();
  std::map<RescueEnemyBot*, bool> heard;  // The bot of one chance may come back for the next.
  int hits = 0, shots = 0;
  for (const float chance : {0.0f, 0.3f, 1.0f}) {
    SCOPED_TRACE(chance);
    BotProfileScriptable sharp = Plain(records);
    sharp.BotData.succesfulFireChange = chance;
    sharp.BotData.fireRate = 0.05f;
    sharp.BotData.reloadDuration = 0.1f;
    sharp.BotData.attackDamage = 0;
    sharp.startState = BotState::Combat;
    sharp.toRunPosition = sharp.startingPosition;
    RescueEnemyBot& bot = Spawn(sharp);
    hits = shots = 0;
    if (!std::exchange(heard[&bot], true))
      bot.GetNode().Require<BotCombat>().OnDamagePlayer.Add(root, [&hits](int) { ++hits; });
    const RescueWeaponHolder* gun = bot.GetNode().Require<EquipmentController>().ActiveWeapon();
    ASSERT_NE(gun, nullptr);
    for (float t = 0; t < 12; t += kFrameSeconds) {
      const int before = gun->GetAmmo();
      RunFrames();
      shots += std::max(before - gun->GetAmmo(), 0);
    }
    ASSERT_GT(shots, 100);
    EXPECT_NEAR(static_cast<float>(hits) / static_cast<float>(shots), chance, 0.1f)
        << hits << " of " << shots;
    Kill(bot);
  }
}

// A fighting gunman's arm puts his gun's muzzle on the player's eyes, whether he stands below them or level
// with them; before the fight and once he is down his arm is left to its clips.
TEST_F(RescueRulesTest, AFightingGunmanAimsHisGunAtThePlayersEyes) {
  DataModel::SelectedCharacterHealth = 1000000;
  Build();
  Enter();
  const Node& eyes = build.weaponCamera->GetNode();
  for (const float below : {0.0f, 2.5f}) {
    SCOPED_TRACE(below);
    BotProfileScriptable gunman = Plain(records);
    gunman.startState = BotState::Combat;
    gunman.startingPosition.y -= below;
    gunman.toRunPosition = gunman.startingPosition;
    RescueEnemyBot& bot = Spawn(gunman);
    const Node& muzzle = bot.GetNode().Require<EquipmentController>().ActiveWeapon()->GetPivotTransform();
    const auto miss = [&] {
      const Vec3 toEyes = Normalized(eyes.Position() - muzzle.Position());
      return std::acos(std::clamp(Dot(muzzle.Forward(), toEyes), -1.0f, 1.0f)) / kDegToRad;
    };
    const float before = miss();
    RunSeconds(1);
    ASSERT_TRUE(bot.GetNode().Require<RescueBotBehaviour>().GetAnimator().GetBool("Aim"));
    EXPECT_LT(miss(), 2) << "from " << before << " degrees off";
    Kill(bot);
    RunSeconds(0.1f);
    EXPECT_EQ(bot.GetNode().Require<BotCombat>().settings.handAim->weight, 0);
  }
}

// A pistol fires once for each of its clips, however long the finger stays down; an automatic as often as
// its cadence lets it. An empty gun reloads by itself and fires again only once the reload's clip has ended.
TEST_F(RescueRulesTest, TheGunsKeepTheirCadenceAndAnEmptyOneWaitsForItsReload) {
  DataModel::SelectedCharacterHealth = 1000000;  // The gunmen come out at the first shot.
  for (const int id : {1, 3}) {
    SCOPED_TRACE(id);
    DataModel::SelectedWeaponID = id;
    if (id == 1) Build();
    Enter();
    ArmHandler& arms = *build.parts.arms;
    RescueWeaponHolder& gun = *arms.ActiveWeapon();
    ASSERT_EQ(gun.GetWeaponID(), id);
    RunSeconds(0.5f);  // The equip.
    const int full = gun.GetAmmo();
    for (float held = 0; held < 1; held += kFrameSeconds) {
      arms.WeaponFire();
      RunFrames();
    }
    const int fired = full - gun.GetAmmo();
    // A pistol's clip of a shot is shorter than its cool-down, so both go by the cool-down.
    EXPECT_NEAR(fired, 1 / gun.GetReFireDuration(), 1);

    // The last shot's clip, or the shot itself for an automatic, finds the magazine empty.
    ASSERT_TRUE(WaitFor(
        [&] {
          arms.WeaponFire();
          return arms.IsReloading();
        },
        10));
    EXPECT_EQ(gun.GetAmmo(), full) << "filled as the reload starts";
    for (float t = 0; t < arms.ReloadSeconds() - 0.1f; t += kFrameSeconds) {
      arms.WeaponFire();
      RunFrames();
    }
    EXPECT_EQ(gun.GetAmmo(), full) << "no shot before the clip's end";
    EXPECT_TRUE(WaitFor(
        [&] {
          arms.WeaponFire();
          return gun.GetAmmo() < full;
        },
        0.4f));
    EXPECT_FALSE(arms.IsReloading());
    build.parts.level->LevelCompleted(true);
    RunSeconds(0.5f);
  }
}

// A press that starts on the HUD neither fires nor turns the view; one beside it does both.
TEST_F(RescueRulesTest, APressOnTheHudNeitherFiresNorAims) {
  Build();
  Enter();
  Node& ui = AddCanvas(root, "Buttons", 50);
  AddRect(ui, "Button", {.at = {-300, 600}, .size = {240, 240}}).Add<Image>().blocksTouches = true;
  RunSeconds(0.5f);
  ASSERT_NE(Ui::Raycast({240, 1560}), nullptr);
  RescueWeaponHolder& gun = *build.parts.arms->ActiveWeapon();
  const int full = gun.GetAmmo();
  const Quat view = build.parts.rotator->settings.rotatingObject->LocalRotation();
  Press({240, 1560});
  for (const Vec2 to : {Vec2{340, 1400}, Vec2{440, 1300}}) MoveTo(to);
  RunSeconds(0.3f);
  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(gun.GetAmmo(), full);
  EXPECT_EQ(build.parts.rotator->settings.rotatingObject->LocalRotation(), view);

  Press({800, 300});
  for (const Vec2 to : {Vec2{700, 400}, Vec2{600, 500}}) MoveTo(to);
  RunSeconds(0.3f);
  Release();
  EXPECT_LT(gun.GetAmmo(), full);
  EXPECT_NE(build.parts.rotator->settings.rotatingObject->LocalRotation(), view);
}

// The offer's answer restarts the level under a finger that is still down: nothing aims or fires through the
// entry's walk, nor after it until the finger comes down again.
TEST_F(RescueRulesTest, ARestartStopsPlayUntilTheWalkEndsAndAFingerHeldThroughItDoesNothing) {
  Build();
  Enter();
  Press({540, 900});
  RunSeconds(0.3f);
  build.parts.level->LevelStart();
  EXPECT_FALSE(build.parts.input->IsActive());
  EXPECT_FALSE(build.parts.update->IsActive());
  for (float t = 0; !build.parts.input->IsActive() && t < 8; t += 0.1f) {
    MoveTo({540 + 200 * std::sin(t), 900});
    RunSeconds(0.1f);
  }
  ASSERT_TRUE(build.parts.input->IsActive());
  RescueWeaponHolder& gun = *build.parts.arms->ActiveWeapon();
  const Quat view = build.parts.rotator->settings.rotatingObject->LocalRotation();
  for (const Vec2 to : {Vec2{640, 1000}, Vec2{740, 1100}}) MoveTo(to);
  RunSeconds(0.5f);
  EXPECT_FALSE(gun.IsAmmoUsed());
  EXPECT_EQ(build.parts.rotator->settings.rotatingObject->LocalRotation(), view);
  Release();
  Press({540, 900});
  RunSeconds(0.5f);
  Release();
  EXPECT_TRUE(gun.IsAmmoUsed()) << "a new touch fires";
}

TEST_F(RescueRulesTest, AnUnknownSelectedGunPlaysTheFirstWeapon) {
  DataModel::SelectedWeaponID = 999;
  Build();
  Enter();
  ASSERT_NE(build.parts.arms->ActiveWeapon(), nullptr);
  EXPECT_EQ(build.parts.arms->ActiveWeapon()->GetWeaponID(), Weapons().front().weaponID);
}

// A pool that is given nowhere to make its pieces makes them under its own node and takes them back there,
// and a type without a template lends nothing.
TEST_F(RescueRulesTest, PoolsGivenNoParentKeepTheirPiecesUnderTheirOwnNode) {
  Node& pools = root.AddChild("Pools");
  pools.SetActive(false);  // Made, as the scene makes them, before they are first shown.
  auto& armour = pools.AddChild("Armour").Add<EquipmentPool>();
  armour.Configure({.helmetEquiptmentPool = {.armorTemplate = [](Node& parent) -> BotArmorHolder& {
                                               auto& piece = parent.AddChild("Helmet").Add<BotArmorHolder>();
                                               piece.Configure({.armorData = {ArmorType::helmet, 10}});
                                               return piece;
                                             },
                                             .poolSize = 2}});
  auto& texts = pools.AddChild("Texts").Add<WorldTextPool>();
  texts.Configure({.textTemplate = [](Node& parent) -> WorldDamageText& {
                     return parent.AddChild("Damage").Add<WorldDamageText>();
                   },
                   .poolSize = 3});
  pools.SetActive(true);
  RunFrames();

  ASSERT_EQ(armour.Idle(ArmorType::helmet), 2);
  const std::vector<BotArmorHolder*> pieces = armour.GetNode().FindAll<BotArmorHolder>(Among::All);
  ASSERT_EQ(pieces.size(), 2u);
  for (const BotArmorHolder* piece : pieces) EXPECT_EQ(piece->GetNode().Parent(), &armour.GetNode());
  Node& wearer = root.AddChild("Wearer");
  BotArmorHolder* helmet = armour.GetArmorFromPool(wearer, ArmorType::helmet, {});
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(helmet->GetNode().Parent(), &wearer);
  EXPECT_EQ(armour.Idle(ArmorType::helmet), 1);
  helmet->Recall();
  EXPECT_EQ(helmet->GetNode().Parent(), &armour.GetNode());
  EXPECT_EQ(armour.Idle(ArmorType::helmet), 2);
  EXPECT_EQ(armour.GetArmorFromPool(wearer, ArmorType::chestArmor, {}), nullptr);

  const std::vector<WorldDamageText*> made = texts.GetNode().FindAll<WorldDamageText>(Among::All);
  ASSERT_EQ(made.size(), 3u);
  for (const WorldDamageText* text : made) EXPECT_EQ(text->GetNode().Parent(), &texts.GetNode());
}

// A texts' pool given no template makes no texts, before the first frame or when a hit asks for one, and
// still tells of a head-shot kill, at once or after a shotgun's pellets.
TEST_F(RescueRulesTest, ATextPoolGivenNoTemplateMakesNoTextsAndStillTellsOfAHeadShotKill) {
  Node& node = root.AddChild("Texts");
  node.SetActive(false);
  auto& texts = node.Add<WorldTextPool>();
  texts.Configure({.poolSize = 3});
  int told = 0;
  texts.ShowHeadShotKill.Add([&told] { ++told; });
  node.SetActive(true);
  RunFrames();

  const WorldTextData kill{.Damage = 40, .isHeadShot = true, .isKilledEntity = true};
  const WorldTextData hit{.Damage = 10};
  texts.GetTextFromPool(kill);
  texts.GetTextFromPool(hit);
  EXPECT_EQ(told, 1);
  texts.SetSelectedWeaponType(WeaponType::shotgun);
  for (int pellet = 0; pellet < 3; ++pellet) texts.GetTextFromPool(kill);
  RunSeconds(0.5f);
  EXPECT_EQ(told, 4);
  EXPECT_THAT(node.FindAll<WorldDamageText>(Among::All), testing::IsEmpty());
}

}  // namespace
}  // namespace kestrow::Rescue
