// A new player's first sittings, by pointer alone: the shipped order's levels, both chases of the offer, the
// side games of both scene sets, a purchase and a restart. CI plays the first twelve levels;
// `scripts/soak journey` all forty in which every level type comes.

#include <cstdlib>

#include "app/scene_catalogue.h"
#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "engine/scene/scenes.h"
#include "play/play_fixture.h"
#include "play/pull_over_bot.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/ufo_item.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow::playtest {
namespace {

constexpr auto kStreetPatrol = "Level_StreetPeople";
constexpr auto kLuggage = "Level_AirportBaggage";
constexpr auto kSnifferDog = "Level_DogDetection";
constexpr auto kBaggageXray = "Level_XrayBaggage";

/// How many levels of the shipped order to play: KESTROW_JOURNEY_LEVELS, or CI's twelve.
int JourneyLength() {
  const char* levels = std::getenv("KESTROW_JOURNEY_LEVELS");
  return levels ? std::atoi(levels) : 12;
}

/// Whatever can lie over the home page.
const std::set<std::string> kOverlays = {"RatePrompt",     "PermissionPrompt", "RankPage",   "Calendar",
                                         "CoinBoostPopup", "ExpBoostPopup",    "RaceOffer",  "BoardingLadder",
                                         "TribuneLadder",  "SeatLadder",       "CeremonyHud"};

std::set<std::string> OnScreen() {
  std::set<std::string> shown;
  for (const Scene* scene : Scenes::All()) {
    for (const Node* node : scene->Top().Subtree()) {
      if (kOverlays.contains(node->name)) shown.insert(node->name);
    }
  }
  if (TutorialFocuser::instance->IsActive()) shown.insert("Tutorial");
  return shown;
}

class Journey : public PlayFixture {
 protected:
  // The player goes after a pull-over's runner, whose chase is the offer's way into both chases.
  Journey() { pullOverWin = PullOverWin::ByTheRunnersChase; }
  ~Journey() override { pullOverWin = PullOverWin::ByVerdicts; }

  void Press(std::string_view button) {
    driver.Until(button, 10);
    driver.Wait(0.4f);
    driver.Tap(button);
  }

  void HearTheCaptain() {
    driver.Until("CaptainButton", 5);
    for (int taps = 0; taps < 10 && CanTouch("CaptainButton"); ++taps) {
      driver.Tap("CaptainButton");
      driver.Wait(0.5f);
    }
  }

  /// The next thing to come is this one, alone, with no curtain and no reward flying across it.
  void Meet(const testing::Matcher<std::string>& overlay) {
    driver.Wait(0.4f);
    driver.WaitFor([] { return !OnScreen().empty(); }, 10);
    driver.Wait(0.6f);
    SCOPED_TRACE(testing::DescribeMatcher<std::string>(overlay) + " after level " +
                 Saved("CurrentLevel").Dump());
    EXPECT_THAT(OnScreen(), ElementsAre(overlay));
    EXPECT_FALSE(Transition::Instance()->onTransition);
    for (const UFOItem* flyer : Scenes::FindAll<UFOItem>()) EXPECT_FALSE(flyer->content->IsActive());
  }

  void FollowTutorialTo(const std::string& panel, const std::string& button) {
    Meet("Tutorial");
    HearTheCaptain();
    Press(button);
    Meet(panel);
  }

  /// Nothing more comes.
  void RestAtHome() {
    driver.Until("HomePage/PlayButton", 10);
    driver.Wait(1.5f);
    EXPECT_THAT(OnScreen(), IsEmpty()) << "after level " << DataModel::CurrentLevel;
    EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  }

  /// Plays the level that is opening without a mistake, and presses Next.
  void Win(std::string_view level) {
    driver.Play(Goal::Win);
    EXPECT_EQ(LevelManager::instance->LoadedLevel().name, level);
    PressNext(level);
  }

  /// After a win in full.
  void PressNext(std::string_view level) {
    const std::int64_t xp = DataModel::XP;
    for (const SuccessPanelManager::RewardView& reward : GameManager::instance->successPanel->rewards) {
      EXPECT_FALSE(reward.lessSection->IsActive()) << level << " was not won in full";
    }
    Press("NextButton");
    if (driver.WaitFor([] { return CanTouch("AdCard/DismissButton"); }, 0.2f)) {
      driver.Wait(0.4f);
      if (CanTouch("AdCard/DismissButton")) driver.Tap("AdCard/DismissButton");  // Unless it ended itself.
    }
    driver.WaitFor([] { return Transition::Instance()->onTransition; }, 1);
    EXPECT_GE(DataModel::XP - xp, DataModel::SuccessXPReward) << "the full reward of " << level;
    met.insert(LevelManager::instance->LoadedLevel().name);
  }

  /// Lets the open level's bot play, through the curtains and the ads between, until `done`.
  void PlayUntil(const std::function<bool()>& done) {
    for (int glance = 0; glance < 4000 && !done(); ++glance) {
      if (Bot::HasOneForOpenLevel() && !Scenes::IsGameSuspended()) {
        driver.PlayFor(Goal::Win, 0.1f);
      } else {
        if (CanTouch("AdCard/DismissButton")) driver.Tap("AdCard/DismissButton");
        driver.Wait(0.1f);
      }
    }
  }

  /// The scene of the current level in the order.
  static std::string NextLevel() {
    const LevelManager& levels = *LevelManager::instance;
    return levels.levelNames.at(levels.GetLevelOrderValue()).name;
  }

  /// Plays on from the home page through whatever the level's end offers, as a player who declines every
  /// offer that is not a level; a runner's chase offer takes the tank, which an ad pays for, the first time
  /// it comes, and the car otherwise.
  void PlayTheNextLevel() {
    SCOPED_TRACE("level " + std::to_string(DataModel::CurrentLevel + 1));
    const int level = DataModel::CurrentLevel;
    const std::string scene = NextLevel();
    driver.Home();
    Press("PlayButton");
    const bool byTank = !met.contains("tank");
    // The success panel's, not an ad's or a level's own.
    const auto ended = [] {
      return !Scenes::IsGameSuspended() && !LevelManager::instance->IsLevelPlaying() &&
             CanTouch("NextButton");
    };
    PlayUntil([&] { return ended() || CanTouch("TankButton"); });
    if (CanTouch("TankButton")) {
      EXPECT_EQ(LevelManager::instance->LoadedLevel().name, scene);
      driver.StopBot();
      Press(byTank ? "TankButton" : "ChaseButton");
      if (byTank) met.insert("tank");
      met.insert(scene);
      PlayUntil(ended);
    }
    const std::string played = LevelManager::instance->LoadedLevel().name;
    EXPECT_TRUE(played == scene || played == "Chase_Road") << played << " in place of " << scene;
    if (played == "Chase_Road" && !byTank) met.insert("car rush");
    PressNext(played);
    driver.Home();
    EXPECT_EQ(DataModel::CurrentLevel, level + 1);
  }

  /// A new player's first two levels and everything that comes after each of them, up to the ladders.
  void PlayTheFirstSitting() {
    Press("Recruit1");
    Press("DoneButton");

    Win(kStreetPatrol);
    FollowTutorialTo("RankPage", "RankButton");
    HearTheCaptain();
    Press("RankPage/CloseButton");
    Meet("RatePrompt");
    Press("Star5");
    Press("SendButton");

    PlayAndWin(kStreetPatrol);
    Meet("PermissionPrompt");
    Press("AllowButton");
    Meet("Calendar");
    Press("Day1");
    Press("Calendar/CloseButton");
    FollowTutorialTo("BoardingLadder", "BoardingLadderButton");
    Press("BoardingLadder/CloseButton");
    FollowTutorialTo("SeatLadder", "SeatLadderButton");
    Press("SeatLadder/CloseButton");
    Meet(testing::EndsWith("BoostPopup"));
    Press("CloseButton");
  }

  void PlayAndWin(std::string_view level) {
    RestAtHome();
    Press("PlayButton");
    Win(level);
  }

  void WinAMission(const std::string& ladder, std::string_view level) {
    RestAtHome();
    Press(ladder + "Button");
    Press("MissionPlayButton");
    Win(level);
    // The ladder opens again as the rewards fly in.
    driver.Until(ladder + "/CloseButton", 10);
    EXPECT_THAT(OnScreen(), ElementsAre(ladder));
    Press(ladder + "/CloseButton");
  }

  std::map<std::string, std::string> WholeSave() const {
    std::map<std::string, std::string> save;
    for (const Schema* schema : Schema::All()) {
      for (const SavedField* field : schema->Fields()) {
        if (!dynamic_cast<const QuorPassword*>(field)) save[field->Key()] = Saved(field->Key()).Dump();
      }
    }
    return save;
  }

  void RestartAndFindEverythingAsItWas() {
    std::map<std::string, std::string> save = WholeSave();
    save.erase("TotalSessionCount");
    save.erase("RVWatchedCount");  // The new session's banner counts.
    CloseGame();

    std::string script = "until HomePage/PlayButton\nwait 1\n";
    for (const auto& [key, value] : save) script += "get " + key + "\n";
    const ProgramRun restart = RunPlaytest(saves.Path(), script);
    ASSERT_EQ(restart.exitCode, 0) << restart.log;
    auto reply = restart.replies.begin() + 2;
    for (const auto& [key, value] : save) EXPECT_EQ((*reply++)["value"].Dump(), value) << key;
  }

  Driver& driver = Launch();
  std::set<std::string> met;  ///< The scenes won, and "tank" and "car rush" for the chases.
};

TEST_F(Journey, FromAnEmptySaveThroughTheShippedOrderToARestart) {
  PlayTheFirstSitting();

  PlayAndWin(kLuggage);

  PlayAndWin(kSnifferDog);
  Meet("CeremonyHud");
  Press("NoThanksButton");
  EXPECT_EQ(DataModel::RankIndex, 1);

  PlayAndWin(kSnifferDog);
  RestAtHome();
  Press("PlayButton");
  Meet("RaceOffer");
  Press("RaceOffer/StartButton");
  EXPECT_TRUE(RaceEventDataModel::IsJoinedRace && RaceEventDataModel::RaceEventStarted);

  Win(kBaggageXray);
  PlayAndWin(kBaggageXray);
  PlayAndWin(kStreetPatrol);
  PlayAndWin(kLuggage);
  PlayAndWin(kSnifferDog);
  Meet("CeremonyHud");
  Press("NoThanksButton");
  EXPECT_EQ(RaceEventDataModel::PlayedLevelCount, 5);

  WinAMission("SeatLadder", SceneNameOf(SideGame::SeatPuzzle));
  WinAMission("BoardingLadder", SceneNameOf(SideGame::BoardingPuzzle));
  WinAMission("TribuneLadder", SceneNameOf(SideGame::Tribune));
  EXPECT_EQ(DataModel::CurrentLevel, 10);
  EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex, 1);
  EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex, 1);
  EXPECT_EQ(TribuneUIDataModel::TribuneCurrentMissionIndex, 1);

  const int gold = DataModel::GoldCount;
  Press("InventoryTab");
  Press("OfficerCard1");
  EXPECT_EQ(DataModel::SelectedCharacter, 1);
  EXPECT_EQ(DataModel::GoldCount, gold - 1200);
  Press("HomeTab");
  RestAtHome();

  // From here on every ad is watched to its end as it starts: a level's bot asks for one only where it wants
  // its reward, and does not ask again if the ad was not ready.
  driver.Service("ads", R"({"auto": "finish"})");
  while (DataModel::CurrentLevel < JourneyLength()) PlayTheNextLevel();
  if (JourneyLength() >= 40) {
    const LevelManager& levels = *LevelManager::instance;
    for (int type = 0; type < kLevelTypeCount; ++type)
      EXPECT_TRUE(met.contains(levels.levelNames[type].name));
    EXPECT_TRUE(met.contains("tank") && met.contains("car rush")) << "both chases of the offer";
  }
  RestartAndFindEverythingAsItWas();
}

// The second set's ladders lead to the rescue shooter and the bomb defuse under the first set's names, for a
// new player of that set who has come as far as the ladders.
TEST_F(Journey, TheSecondSetsSideGames) {
  CloseGame();
  Driver& second = Launch("", 1, SceneSet::Second);
  PlayTheFirstSitting();
  PlayAndWin(kLuggage);

  // Each win may bring an offer after its ladder, which the player declines.
  WinAMission("SeatLadder", SceneNameOf(SideGame::SeatPuzzle));
  EXPECT_EQ(SceneBuiltAs(SceneNameOf(SideGame::SeatPuzzle)), "RescueShooter");
  second.Home();
  WinAMission("BoardingLadder", SceneNameOf(SideGame::BoardingPuzzle));
  EXPECT_EQ(SceneBuiltAs(SceneNameOf(SideGame::BoardingPuzzle)), "BombDefuse");
  second.Home();
  WinAMission("TribuneLadder", SceneNameOf(SideGame::Tribune));
  EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex, 1);
  EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex, 1);
  EXPECT_EQ(TribuneUIDataModel::TribuneCurrentMissionIndex, 1);
}

}  // namespace
}  // namespace kestrow::playtest
