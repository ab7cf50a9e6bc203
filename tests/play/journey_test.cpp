// A new player's first sitting, by pointer alone: ten levels, the side games, a purchase and a restart.

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "engine/scene/scenes.h"
#include "play/play_fixture.h"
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
    const std::int64_t xp = DataModel::XP;
    driver.Play(Goal::Win);
    EXPECT_EQ(LevelManager::instance->LoadedLevel().name, level);
    for (const SuccessPanelManager::RewardView& reward : GameManager::instance->successPanel->rewards) {
      EXPECT_FALSE(reward.lessSection->IsActive()) << level << " was not won in full";
    }
    Press("NextButton");
    if (driver.WaitFor([] { return CanTouch("AdCard/DismissButton"); }, 0.2f)) Press("DismissButton");
    driver.WaitFor([] { return Transition::Instance()->onTransition; }, 1);
    EXPECT_GE(DataModel::XP - xp, DataModel::SuccessXPReward) << "the full reward of " << level;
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
};

TEST_F(Journey, FromAnEmptySaveThroughTenLevelsToARestart) {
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

  RestartAndFindEverythingAsItWas();
}

}  // namespace
}  // namespace kestrow::playtest
