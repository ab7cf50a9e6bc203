#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "engine/ui/label.h"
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
    for (const Handle<RescueEnemyBot>& bot : build.parts.botPool->ActiveBots()) placed.push_back(bot.Get());
    return placed;
  }

  static void Kill(RescueEnemyBot& bot) { bot.colliders.front()->GetDamage(10000); }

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
  EXPECT_EQ(build.parts.hud->enemyTotalCountText->Text(), "/7");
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
  EXPECT_EQ(build.parts.hud->killedEnemyText->Text(), "4");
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

TEST_F(RescueRulesTest, ARestartRecallsEveryBotWithItsGunAndArmourAndEndsItsRun) {
  ShooterUIDataModel::StadCurrentMissionIndex = 0;
  Build();
  const std::vector<int> idleAtFirst = {records.MostCarrying(1) + 1, records.MostCarrying(2) + 1, 10, 10};
  EXPECT_EQ(Idle(), idleAtFirst);
  for (int round = 0; round < 3; ++round) {
    Enter();
    build.parts.botPool->WeaponFired();
    RunSeconds(0.2f);
    for (int kills = 0; kills < 2 && !Placed().empty(); ++kills) Kill(*Placed().front());
    RunSeconds(0.1f);
    // The offer's answer, in the middle of the fight: every part starts again from the first point.
    build.parts.level->LevelStart();
    for (RescueEnemyBot* bot : Placed()) {
      EXPECT_EQ(bot->GetNode().Position(), bot->Profile()->startingPosition);
      EXPECT_EQ(bot->botBehaviour->CurrentState(), BotState::Patrol);
    }
    RunSeconds(3);
    for (RescueEnemyBot* bot : Placed()) {
      EXPECT_EQ(bot->botBehaviour->CurrentState(), BotState::Patrol);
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
    EXPECT_EQ(armour->armorData.armorType, bot->Profile()->armorType);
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

// Nine pellets of one shot: their texts come up 0.05 s apart in eight steps, and the ninth starts the cycle
// again at once, beside the first. With a ninth step, as in doubles, it would come up last.
TEST_F(RescueRulesTest, TheShotgunsTextsComeInEightSteps) {
  DataModel::SelectedWeaponID = 42;
  Build();
  Enter();
  EXPECT_EQ(build.parts.texts->weaponType, WeaponType::shotgun);
  RescueEnemyBot& bot = *Placed().front();
  for (int pellet = 0; pellet < 9; ++pellet) bot.colliders.back()->GetDamage(1);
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
  EXPECT_EQ(build.parts.hud->enemyTotalCountText->Text(), "/3");
  WorldTextData hit{.Damage = 100};
  for (RescueDummy* dummy : build.dummies) dummy->GetDamage(hit);
  build.dummies.front()->GetDamage(hit);
  EXPECT_EQ(build.parts.tutorial->DownPuppetCount(), 3);
  EXPECT_THAT(door.calls, ElementsAre("operation success 1 after 2.5, shooting"));
}

TEST_F(RescueRulesTest, AnUnknownSelectedGunPlaysTheFirstWeapon) {
  DataModel::SelectedWeaponID = 999;
  Build();
  Enter();
  ASSERT_NE(build.parts.arms->ActiveWeapon(), nullptr);
  EXPECT_EQ(build.parts.arms->ActiveWeapon()->GetWeaponID(), Weapons().front().weaponID);
}

}  // namespace
}  // namespace kestrow::Rescue
