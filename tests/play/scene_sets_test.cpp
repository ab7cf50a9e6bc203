// The second scene set: the same tables' names, with the rescue shooter and the bomb defuse behind the
// ladders and the helicopter and the motorbike behind the chase offer. Played by pointer through the shell.

#include <fstream>

#include "core/localization/localizator.h"
#include "engine/base/log.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/heli/helicopter_game_manager.h"
#include "minigames/action/moto/moto_level_manager.h"
#include "minigames/action/rescue/rescue_level_manager.h"
#include "minigames/action/rescue/rescue_table.h"
#include "platform/platform.h"
#include "play/play_fixture.h"
#include "play/pull_over_bot.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow::playtest {
namespace {

constexpr auto kEveryIntroHeard = "[true,true,true,true,true,true,true,true,true,true,true,true,true,true]";

class SecondSetTest : public PlayFixture {
 protected:
  /// A player who has passed the levels that open the ladders, on the home page.
  Driver& LaunchAsAPlayer(std::string scene = "", std::optional<SceneSet> set = SceneSet::Second) {
    Driver& driver = Launch(std::move(scene), 1, set);
    driver.Set("CharacterSelectionEnded", "true");
    driver.Set("CurrentLevel", "6");
    driver.Set("IsCaptainShowedLevels", kEveryIntroHeard);
    driver.Remote("race_showlevel", "999");
    driver.Service("ads", R"({"auto": "finish"})");
    return driver;
  }

  /// A player who has passed the levels that open the ladders, on the home page.
  Driver& StartAtHome() {
    Driver& driver = LaunchAsAPlayer();
    driver.Home();
    return driver;
  }

  void Press(std::string_view button) {
    game->Until(button, 10);
    game->Wait(0.4f);
    game->Tap(button);
  }

  /// Opens the ladder's current mission and waits until it can be played.
  template <class Root>
  void EnterMission(const std::string& ladder) {
    Press(ladder + "Button");
    Press("MissionPlayButton");
    AwaitLevelUp([] { return Scenes::Find<Root>() != nullptr; });
  }

  /// Plays the open level to a win, presses Next and waits for the ladder to come back.
  void WinAndReturnTo(const std::string& ladder) {
    game->Play(Goal::Win);
    Press("NextButton");
    game->Until(ladder + "/CloseButton", 15);
  }

  /// Closes the ladder, and whatever offer the win brought after it.
  void Leave(const std::string& ladder) {
    Press(ladder + "/CloseButton");
    game->Home();
  }

  static const LevelManager& Levels() { return *LevelManager::instance; }
};

TEST_F(SecondSetTest, TheLaddersOpenTheRescueShooterAndTheBombDefuse) {
  StartAtHome();
  EnterMission<Rescue::RescueLevelManager>("SeatLadder");
  EXPECT_EQ(Levels().LoadedLevel().name, "airport_jam") << "the table's name stays";
  WinAndReturnTo("SeatLadder");
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 1);
  Leave("SeatLadder");

  EnterMission<BombDefuseLevel::RopeGameManager>("BoardingLadder");
  EXPECT_EQ(Levels().LoadedLevel().name, "bus_puzzle");
  WinAndReturnTo("BoardingLadder");
  EXPECT_EQ(Saved("BusCurrentMissionIndex").Int(), 1);
}

// An offer that comes while a ladder is back after its mission waits for the player to close the ladder:
// hidden under the offer, the ladder would not come back again.
TEST_F(SecondSetTest, AnOfferWaitsForTheLadderThatCameBackAfterItsMission) {
  StartAtHome();
  EnterMission<Rescue::RescueLevelManager>("SeatLadder");
  WinAndReturnTo("SeatLadder");
  const auto offered = [] {
    const Node* popup = Scenes::FindNamed("CoinBoostPopup");
    return popup && popup->IsActive();
  };
  MainPageOrganizator::Instance()->SendPopupRequest(PopupType::BoostCoin);
  game->Wait(2);
  EXPECT_TRUE(CanTouch("SeatLadder/CloseButton"));
  EXPECT_FALSE(offered());
  Press("SeatLadder/CloseButton");
  EXPECT_TRUE(game->WaitFor(offered, 3));
}

// The captain's ladder tutorials tell of the games that this set's ladders open.
TEST_F(SecondSetTest, TheCaptainsLadderTutorialsTellOfThisSetsGames) {
  // What he says, without the breaks that fit it to his bubble.
  const auto words = [](std::string text) {
    for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.erase(at, 4);
    std::erase(text, ' ');
    return text;
  };
  StartAtHome();
  for (const auto& [tutorial, ladder, line] : {std::tuple{TutorialTypes::Bomb, "BoardingLadder", 29550},
                                               std::tuple{TutorialTypes::Swat, "SeatLadder", 29551}}) {
    MainPageOrganizator::Instance()->SendTutorialRequest(tutorial);
    const Label& bubble = *CaptainController::Instance()->captainReferences.messageBox;
    EXPECT_TRUE(game->WaitFor([&] { return CaptainController::IsSpeaking() && !bubble.Text().empty(); }, 8));
    EXPECT_EQ(words(bubble.Text()), words(Localizator::Localize(line))) << ladder;
    while (CaptainController::IsSpeaking() && CanTouch("CaptainButton")) {
      game->Tap("CaptainButton");
      game->Wait(0.5f);
    }
    Press(std::string(ladder) + "Button");
    Press(std::string(ladder) + "/CloseButton");
  }
}

// The close button over a replayed operation goes by the table's name too: it reopens the seat ladder and
// reports that ladder's mission.
TEST_F(SecondSetTest, TheCloseButtonAfterAReplayLeavesForItsLadder) {
  StartAtHome();
  EnterMission<Rescue::RescueLevelManager>("SeatLadder");
  game->Play(Goal::Lose);
  Press("ReplayButton");
  Press("NoThanksButton");  // The gun that the replay offers.
  calls.Forget();
  Press("CloseOperationButton");
  game->Until("SeatLadder/CloseButton", 10);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("level_type='airport_jam'"),
                                                      HasSubstr("level_id='18'"), HasSubstr("back_button"))));
  EXPECT_FALSE(Levels().IsLevelPlaying());
}

// The offer's first button unloads the pull-over, which shows the home page again, and the helicopter hides
// it; the second unloads only the level, and the motorbike, which hides nothing, finds it hidden still.
TEST_F(SecondSetTest, TheChaseOfferOpensTheHelicopterThenTheMotorbike) {
  LaunchAsAPlayer("Level_Pullover");
  for (const std::string_view button : {"ChaseButton", "MotorbikeButton"}) {
    SCOPED_TRACE(button);
    if (button == "MotorbikeButton") Press("PlayButton");
    game->WaitFor([] { return LevelManager::instance && Levels().IsLevelPlaying(); }, 10);
    AwaitLevelUp([] { return Levels().LoadedLevel().name == "Level_Pullover"; });
    // The player lets a driver who will not stop get away, which brings the offer.
    pullOverWin = PullOverWin::ByTheRunnersChase;
    for (int glance = 0; glance < 1500 && !CanTouch(button); ++glance) game->PlayFor(Goal::Win, 0.1f);
    game->StopBot();
    pullOverWin = PullOverWin::ByVerdicts;
    Press(button);
    const bool helicopter = button == "ChaseButton";
    AwaitLevelUp([helicopter] {
      return helicopter ? Scenes::Find<HelicopterLevel::HelicopterGameManager>() != nullptr
                        : Scenes::Find<MotoLevel::MotoLevelManager>() != nullptr;
    });
    EXPECT_EQ(Levels().LoadedLevel().name, "Chase_Road");
    EXPECT_FALSE(Levels().mainPageObjs.front()->IsActive()) << "the home page shows through the chase";
    game->Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), Contains(AllOf(HasSubstr("Chase_Road"), HasSubstr("result='win'"))));
    Press("NextButton");
    game->Home();
    calls.Forget();
  }
}

// A rescue win holds the shooting ladder's counter at the rescue's last level, which would hold the seat
// puzzle's ladder back there in the first set: each set has a save of its own, and the set is kept.
TEST_F(SecondSetTest, ARescueWinsClampStaysInItsOwnSetsSave) {
  LaunchAsAPlayer("", SceneSet::First).Set("StadCurrentMissionIndex", "9");
  game->Home();
  CloseGame();

  Driver& second = LaunchAsAPlayer();
  second.Set("RankIndex", "12");  // As the later missions ask.
  second.Home();
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 0) << "the first set's save is not read";
  second.Set("StadCurrentMissionIndex", std::to_string(Rescue::kLevelCount - 1));
  EnterMission<Rescue::RescueLevelManager>("SeatLadder");
  WinAndReturnTo("SeatLadder");
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), Rescue::kLevelCount - 1);
  CloseGame();

  Launch("Home").Home();
  EXPECT_EQ(Platform::Current().files.Path(), saves.Path() / "second-set") << "the set chosen last";
  CloseGame();
  Launch("Home", 1, SceneSet::First).Home();
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 9);
}

// A damaged settings file must not stop every later start: the first set is played and the file is kept.
TEST_F(SecondSetTest, ADamagedSettingsFilePlaysTheFirstSet) {
  for (const std::string_view damaged : {"{\"scene_set\": ", "{\"scene_set\": \"third\"}"}) {
    SCOPED_TRACE(damaged);
    std::ofstream(saves.Path() / "desktop.json") << damaged;
    std::vector<std::string> warnings;
    const LogListener listener{[&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning && line.find("desktop.json") != std::string_view::npos) {
        warnings.emplace_back(line);
      }
    }};
    Launch("Home").Home();
    EXPECT_EQ(Platform::Current().files.Path(), saves.Path());
    EXPECT_THAT(warnings, SizeIs(1));
    CloseGame();
    std::ifstream kept(saves.Path() / "desktop.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
  }
}

}  // namespace
}  // namespace kestrow::playtest
