#include "art/people/figure.h"
#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/action/rescue/arms.h"
#include "minigames/action/rescue/path_controller.h"
#include "minigames/action/rescue/player.h"
#include "minigames/action/rescue/rescue_bot.h"
#include "minigames/action/rescue/rescue_hud.h"
#include "minigames/action/rescue/rescue_level_manager.h"
#include "minigames/action/rescue/staging/rescue_scene.h"
#include "minigames/action/rescue/weapons.h"
#include "play/play_fixture.h"
#include "shell/flow/level_manager.h"

namespace kestrow::playtest {
namespace {

using namespace Rescue;

/// The four kinds of gun, by their basic ids: pistol, rifle, sub-machine gun and shotgun.
constexpr std::array kGunTypes = {1, 2, 3, 4};

class RescueTest : public PlayFixture {
 protected:
  explicit RescueTest(const char* scene = kRescueSceneName) : driver(Launch(scene)), scene_(scene) {
    driver.Set("CurrentLevel", "3");
    driver.Remote("race_showlevel", "999");
    driver.Service("ads", R"({"auto": "finish"})");
  }

  /// Waits for a level that is playing: after Replay the ended one stays loaded while the replay's ad plays.
  void AwaitLevel() {
    AwaitLevelUp([] {
      const RescueLevelManager* level = Scenes::Find<RescueLevelManager>();
      return level != nullptr && !level->HasEnded();
    });
  }

  /// From the home page, as the shell opens an operation of the shooting slot.
  void OpenAgain() {
    driver.Home();
    QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
    LevelManager::instance->LoadOperationScene(scene_);
    AwaitLevel();
  }

  static const RescueLevelManager& Level() { return *Scenes::Find<RescueLevelManager>(); }

  /// Plays the level to its end, by the bot, checking that it shoots with the gun selected.
  void WinWith(int weaponID) {
    driver.StartBot(Goal::Win);
    ASSERT_TRUE(driver.WaitFor(
        [] {
          const ArmHandler* arms = Scenes::Find<ArmHandler>();
          return arms && arms->ActiveWeapon() && arms->ActiveWeapon()->IsAmmoUsed();
        },
        20));
    EXPECT_EQ(Scenes::Find<ArmHandler>()->ActiveWeapon()->GetWeaponID(), weaponID);
    driver.Play(Goal::Win);
  }

  /// As the inventory selects it: home sets the gun's id from the gun's place in the inventory.
  void SelectGun(int weaponID) {
    driver.Set("SelectedGun", std::to_string(WeaponIndexOf(weaponID)));
    driver.Set("SelectedWeaponID", std::to_string(weaponID));
  }

  Driver& driver;

 private:
  std::string scene_;
};

TEST_F(RescueTest, TheBotWinsEveryLevelWithEachKindOfGunAndTheLastLevelComesRoundAgain) {
  bool first = true;
  int rifleShots = 0, pistolShots = 0;  // Of the gunmen, who carry both.
  for (const int gun : kGunTypes) {
    for (int mission = 0; mission <= kLevelCount; ++mission) {
      SCOPED_TRACE(fmt::format("gun {} mission {}", gun, mission));
      SelectGun(gun);
      driver.Set("StadCurrentMissionIndex", std::to_string(mission));
      if (!std::exchange(first, false)) OpenAgain();
      AwaitLevel();
      EXPECT_EQ(Level().LevelIndex(), mission % kLevelCount);
      const int gold = Saved("GoldCount").Int(), played = Saved("SeatJamLevelTime").Int();
      calls.Forget();
      WinWith(gun);
      EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("'seat_jam'"), HasSubstr("'plane_jam'"),
                                                          HasSubstr("'20'"), HasSubstr("'Win'"))));
      EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), std::min(mission + 1, kLevelCount - 1));
      EXPECT_GT(Saved("SeatJamLevelTime").Int(), played);
      EXPECT_GT(Heard("ShooterSuccess"), 0);
      rifleShots += Heard("ShooterBot_Rifle");
      pistolShots += Heard("ShooterBot_Pistol");
      driver.Tap("NextButton");
      driver.Home();
      EXPECT_GE(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
    }
  }
  EXPECT_EQ(Saved("BusCurrentMissionIndex").Int(), 0) << "the boarding puzzle's counter is only reported";
  EXPECT_GT(rifleShots, 0) << "a gunman's rifle is heard";
  EXPECT_GT(pistolShots, 0);
}

// Two hostages stand held, hands up, in every place, and cheer as its level is won.
TEST_F(RescueTest, TheHostagesOfTheLevelCheerAtTheWin) {
  driver.Set("StadCurrentMissionIndex", "2");
  AwaitLevel();
  Node& place = *Level().looks.EnvGO.at(2);
  const auto states = [&place] {
    std::vector<std::string> states;
    for (const Figure* held : place.FindAll<Figure>())
      states.emplace_back(held->BodyAnimator().CurrentState());
    return states;
  };
  EXPECT_THAT(states(), ElementsAre("Idle", "Idle"));
  Scenes::Find<RescueLevelManager>()->LevelCompleted(true);
  driver.Wait(0.5f);
  EXPECT_THAT(states(), ElementsAre("Win", "Win"));
}

TEST_F(RescueTest, ItsReportsCarryTheBoardingPuzzlesNumberAndItsStartIsHeardOnce) {
  driver.Set("BusCurrentMissionIndex", "6");
  AwaitLevel();
  EXPECT_THAT(Reported("LevelStart"), ElementsAre(AllOf(HasSubstr("'seat_jam'"), HasSubstr("'plane_jam'"),
                                                        HasSubstr("level_number=7"))));
}

// The decline waits 3 s; the offer's video, watched or not, only starts play again, with the selected gun.
TEST_F(RescueTest, TheGunOfferLetsTheDeclineWaitAndItsVideoStartsPlayWithTheSelectedGun) {
  AwaitLevel();
  driver.Until("OfferButton", 5);
  int frames = 0;
  while (!CanTouch("NoThanksButton") && frames < 5 * kFramesPerSecond) {
    driver.Frame();
    ++frames;
  }
  EXPECT_GT(frames, 2.4f * kFramesPerSecond);
  EXPECT_LE(frames, 3 * kFramesPerSecond);
  for (const char* answer : {R"({"auto": "skip"})", R"({"auto": "finish"})"}) {
    SCOPED_TRACE(answer);
    if (std::string_view(answer).find("finish") != std::string_view::npos) OpenAgain();
    driver.Service("ads", answer);
    driver.Until("OfferButton", 5);
    calls.Forget();
    driver.Tap("OfferButton");
    driver.Wait(1);
    EXPECT_THAT(calls.Names("ads", "show"), Contains("rewarded"));
    EXPECT_FALSE(CanTouch("OfferButton"));
    ASSERT_TRUE(driver.WaitFor([] { return Scenes::Find<RescueInputManager>()->IsActive(); }, 10));
    EXPECT_EQ(Scenes::Find<ArmHandler>()->ActiveWeapon()->GetWeaponID(), Saved("SelectedWeaponID").Int())
        << "the offer grants nothing";
  }
}

// The arms come up ducked at the first point, which has cover, and the first burst is fired from there. A
// head seen over the cover is hit: fired from the gun held low, below the cover's top, the whole magazine
// went into the crates.
TEST_F(RescueTest, TheFirstBurstFromCoverFellsAGunmanSeenOverIt) {
  SelectGun(2);
  OpenAgain();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor(
      [] {
        const ArmHandler* arms = Scenes::Find<ArmHandler>();
        return arms && arms->ActiveWeapon() && arms->ActiveWeapon()->IsAmmoUsed();
      },
      20));
  const ArmHandler& arms = *Scenes::Find<ArmHandler>();
  ASSERT_EQ(arms.ActiveWeapon()->GetWeaponID(), 2);
  ASSERT_TRUE(Scenes::Find<PathController>()->HasPointCover());
  const Label& kills = *Scenes::Find<RescueUIManager>()->settings.killedEnemyText;
  ASSERT_TRUE(driver.WaitFor([&] { return arms.IsReloading() || kills.Text() != "0"; }, 20));
  EXPECT_FALSE(arms.IsReloading()) << "the first magazine was fired without a kill";
  driver.StopBot();
}

// A shot finds what it damages on the node that it hits or below: the pane's own was on the frame above.
TEST_F(RescueTest, AShotBreaksTheGlassPaneAndARestartMendsIt) {
  AwaitLevel();
  Node* pane = nullptr;
  for (Node* node : Scenes::Find<RescueLevelManager>()->GetNode().Subtree()) {
    if (node->name == "GlassPane" && node->IsActive()) pane = node;
  }
  ASSERT_NE(pane, nullptr) << "the first place has a pane";
  Node& glass = pane->Named("RescuePane");
  IDamagable* target = DamagableOn(pane->Named("Solid"));
  ASSERT_NE(target, nullptr);
  target->GetDamage(10);
  EXPECT_FALSE(glass.IsActive());
  EXPECT_EQ(target->GetMuzzleType(), BulletMuzzleType::stone);
  Scenes::Find<RescueLevelManager>()->OnReset.Fire();
  EXPECT_TRUE(glass.IsActive());
}

TEST_F(RescueTest, LosingTwiceInARowKeepsTheCounterAndTheReplayBringsTheSameLevel) {
  driver.Set("StadCurrentMissionIndex", "2");
  for (int loss = 0; loss < 2; ++loss) {
    SCOPED_TRACE(loss);
    AwaitLevel();
    EXPECT_EQ(Level().LevelIndex(), 2);
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Lose'")));
    EXPECT_GT(Heard("MaleHit"), 0) << "the default officer is a man";
    EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 2);
    driver.Until("ReplayButton", 10);
    driver.Tap("ReplayButton");
  }
}

// Each level lost in one run, each with another kind of gun, the levels after the first opened from home as
// the shell opens them. A loss keeps the counter, adds its time, and cries with the officer's voice: a
// woman's for officers 7 to 9, and a man's on either side of them.
TEST_F(RescueTest, EveryLevelIsLostAndTheLossIsTimedAndCriedInTheOfficersVoice) {
  constexpr std::array kOfficers = {0, 6, 7, 9, 10};
  for (int mission = 0; mission < kLevelCount; ++mission) {
    const int officer = kOfficers.at(mission);
    SCOPED_TRACE(fmt::format("mission {} officer {}", mission, officer));
    const bool woman = officer == 7 || officer == 9;
    SelectGun(kGunTypes[mission % kGunTypes.size()]);
    driver.Set("SelectedCharacter", std::to_string(officer));
    driver.Set("StadCurrentMissionIndex", std::to_string(mission));
    if (mission > 0) OpenAgain();
    AwaitLevel();
    ASSERT_EQ(Level().LevelIndex(), mission);
    const int played = Saved("SeatJamLevelTime").Int();
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("'seat_jam'"), HasSubstr("'Lose'"))));
    EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), mission);
    EXPECT_GT(Saved("SeatJamLevelTime").Int(), played);
    EXPECT_THAT(calls.Lines("analytics"), Contains(HasSubstr("Seat_Jam_Total_Time")));
    EXPECT_GT(Heard(woman ? "FemaleHit" : "MaleHit"), 0);
    EXPECT_EQ(Heard(woman ? "MaleHit" : "FemaleHit"), 0);
  }
}

// The tutorial cannot be lost: its targets stand and take hits, and nothing in it shoots back.

class RescueTutorialTest : public RescueTest {
 protected:
  RescueTutorialTest() : RescueTest(kRescueTutorialSceneName) {}
};

// A practice round: its win leaves the mission counter, which the levels and the seat puzzle share.
TEST_F(RescueTutorialTest, TheBotKnocksTheThreeTargetsDownWithEachKindOfGunAndTheCounterStays) {
  bool first = true;
  driver.Set("StadCurrentMissionIndex", "2");
  for (const int gun : kGunTypes) {
    SCOPED_TRACE(gun);
    SelectGun(gun);
    if (!std::exchange(first, false)) OpenAgain();
    AwaitLevel();
    calls.Forget();
    WinWith(gun);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("'22'"), HasSubstr("'Win'"))));
    EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 2);
    driver.Tap("NextButton");
  }
}

}  // namespace
}  // namespace kestrow::playtest
