#include <set>

#include "core/localization/localizator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/airport/hijack/hijack_caller_set.h"
#include "minigames/airport/hijack/hijack_camera_configuration.h"
#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_game_controller.h"
#include "minigames/airport/hijack/hijack_records.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/scenario_runner.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace Hijack;

/// The longest line that the bubble types in time: 0.15 s a character.
constexpr int kLongestLine = 56;

class PlaneHijackTest : public PlayFixture {
 protected:
  PlaneHijackTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void Open(int scenario) { driver.Set("HijackScenarioCounter", std::to_string(scenario)); }
  void AwaitChoice() {
    ASSERT_TRUE(driver.WaitFor([] { return Scenes::Find<ScenarioRunner>() && Runner().IsChoosing(); }, 90));
    driver.Wait(0.5f);
  }
  /// The calm answer is always the first, wherever it stands.
  void Answer(bool calm) {
    AwaitChoice();
    driver.Tap(calm ? "Option0Button" : "Option1Button");
  }
  /// Until the bubble has said its line and the next has begun.
  void AwaitLine(const SpeecText& bubble, int id) {
    const std::string line = Localizator::Localize(id);
    EXPECT_TRUE(driver.WaitFor([&] { return bubble.Speech() == line; }, 30)) << line;
  }

  static ScenarioRunner& Runner() { return *Scenes::Find<ScenarioRunner>(); }
  static HijackUI& Ui() { return *Scenes::Find<HijackUI>(); }
  static HijackCameraConfiguration& Cameras() { return *Scenes::Find<HijackCameraConfiguration>(); }
  const ScenarioSO& Today() const { return Runner().CurrentScenario(); }
  int Counter() const { return Saved("HijackScenarioCounter").Int(); }

  /// While the call is on: the caller's camera takes the lower part with its own shot, the officer's the
  /// upper part, and each sees the face of the right one.
  void ExpectTheCallOnScreen() {
    const HijackCameraConfiguration::Settings& cams = Cameras().settings;
    ASSERT_TRUE(Cameras().IsSplit());
    EXPECT_EQ(cams.cam1->viewport, (Rect{{0, 0}, {1, 0.56f}}));
    EXPECT_EQ(cams.cam2->viewport, (Rect{{0, 0.56f}, {1, 1}}));
    EXPECT_EQ(cams.director->Live(), cams.vCams[0].Get());
    const Animator& caller =
        *Scenes::Find<HijackCallerSet>()->settings.menAnimsPlane.at(Runner().CurrentScenarioCount());
    ASSERT_TRUE(caller.GetNode().IsActive());
    EXPECT_TRUE(cams.cam1->Sees(caller.GetNode().ToWorld({0, 1.5f, 0}))) << "the caller's face";
    const Animator* officer = Scenes::Find<HijackCharController>()->CurrentPoliceAnimator();
    ASSERT_TRUE(officer && officer->GetNode().IsActive());
    EXPECT_TRUE(cams.cam2->Sees(officer->GetNode().ToWorld({0, 1.5f, 0}))) << "the officer's face";
    EXPECT_FALSE(cams.cam2->Sees(caller.GetNode().ToWorld({0, 1.5f, 0})));
  }

  Driver& driver = Launch("Level_PlaneHijack");
};

TEST_F(PlaneHijackTest, SevenCallsOfSixteenShortLinesThatActFourSharesWithActTwo) {
  driver.Wait(1);  // the texts are read
  const std::vector<ScenarioSO> scenarios = LoadScenarios();
  ASSERT_EQ(std::ssize(scenarios), kScenarioCount);
  std::set<std::string> callers;
  for (const ScenarioSO& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    callers.insert(scenario.caller);
    EXPECT_EQ(scenario.act4.option1ID, scenario.act2.option1ID);
    const std::vector<const Conservation*> acts{&scenario.act1, &scenario.act2, &scenario.act3,
                                                &scenario.act4};
    for (int act = 1; act <= 4; ++act) EXPECT_EQ(acts[act - 1]->actID, act);
    std::set<int> ids{scenario.entry.callerID, scenario.entry.option0ID, scenario.lastConservation.callerID,
                      scenario.lastConservation.option0ID, scenario.lastCallerWordsID};
    for (const Conservation* act : acts) ids.insert({act->callerID, act->option0ID, act->option1ID});
    EXPECT_EQ(ids.size(), 16u);
    for (const int id : ids) {
      const std::string line = Localizator::Localize(id);
      EXPECT_FALSE(line.empty()) << id;
      EXPECT_LE(std::ssize(line), kLongestLine) << line;
    }
  }
  EXPECT_EQ(std::ssize(callers), kScenarioCount) << "each call has a caller of its own";
}

TEST_F(PlaneHijackTest, TheBotLandsEveryPlaneInTurnAndTheFirstCallComesRoundAgain) {
  ExpectWinsInTurn(kScenarioCount + 1, "HijackScenarioCounter");
  EXPECT_EQ(Saved("BorderCheckNumber").Int(), 0);
  EXPECT_EQ(Saved("XrayKabinNumber").Int(), 0);
}

// A crash moves the call on at once: Continue adds nothing, and a paid Replay would play the next call.
TEST_F(PlaneHijackTest, TheBotCrashesEveryPlaneInTurnWithTheCallOnBothScreensInEveryAct) {
  bool watching = false;
  int checks = 0;
  driver.afterFrame.Add([&] {
    if (!watching || !Scenes::Find<ScenarioRunner>() || !Runner().IsChoosing()) return;
    ExpectTheCallOnScreen();
    ++checks;
  });
  for (int scenario = 0; scenario < kScenarioCount; ++scenario) {
    SCOPED_TRACE(scenario);
    calls.Forget();
    watching = true;
    driver.Play(Goal::Lose);
    watching = false;
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Hijacker));
    EXPECT_EQ(Counter(), scenario + 1) << "at once";
    driver.Tap("ContinueButton");
    driver.Home();
    EXPECT_EQ(Counter(), scenario + 1) << "and no more for Continue";
    driver.Tap("PlayButton");
  }
  EXPECT_GT(checks, 0);
  EXPECT_EQ(Saved("XP").Int(), 0);
  EXPECT_EQ(Saved("BorderCheckNumber").Int(), 0);
}

// Only the hijack's own counter moves on, and only when the player continues.
TEST_F(PlaneHijackTest, ALostFightReplaysTheSameCallAndContinueMovesOnlyTheHijacksCounter) {
  Open(2);
  for (const bool replay : {true, false}) {
    SCOPED_TRACE(replay ? "replay" : "continue");
    Answer(true);
    Answer(true);
    driver.Until("BatonButton", 60);
    driver.Wait(0.6f);
    calls.Forget();
    driver.Tap("BatonButton");
    driver.Until(replay ? "ReplayButton" : "ContinueButton", 30);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Injury));
    EXPECT_EQ(Counter(), 2);
    driver.Tap(replay ? "ReplayButton" : "ContinueButton");
  }
  driver.Home();
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(Saved("BorderCheckNumber").Int(), 0);
  EXPECT_EQ(Saved("XrayKabinNumber").Int(), 0);
  EXPECT_EQ(Saved("XP").Int(), 0);
}

// Act 4's harsh answer speaks act 2's words and goes back to act 3, whose calm answer comes round to act 4.
TEST_F(PlaneHijackTest, AHarshAnswerAtActFourLeadsBackThroughActThreeToTheLanding) {
  Open(1);
  AwaitChoice();
  EXPECT_EQ(Runner().ActID(), 1);
  EXPECT_EQ(Ui().CalmSlot(), 0) << "the first question keeps the authored order";
  Answer(true);
  AwaitChoice();
  EXPECT_EQ(Runner().ActID(), 4);
  Answer(false);
  const ScenarioSO& call = Today();
  AwaitLine(*Runner().settings.mineSpeech, call.act2.option1ID);
  AwaitLine(*Runner().settings.callerSpeech, call.act3.callerID);
  AwaitChoice();
  EXPECT_EQ(Runner().ActID(), 3);
  Answer(true);
  AwaitChoice();
  EXPECT_EQ(Runner().ActID(), 4);
  Answer(true);
  AwaitLine(*Runner().settings.callerSpeech, call.lastConservation.callerID);
  AwaitLine(*Runner().settings.mineSpeech, call.lastConservation.option0ID);
  driver.Until("BatonButton", 60);
  EXPECT_FALSE(Cameras().IsSplit());
  EXPECT_EQ(Cameras().settings.cam1->viewport, (Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(Cameras().settings.director->Live(), Cameras().settings.vCams[3].Get()) << "the runway";
}

TEST_F(PlaneHijackTest, TheTaserTakesAnAdEveryTimeAndAnUnwatchedOneLeavesTheMenu) {
  Open(5);
  Answer(true);
  Answer(true);
  driver.Until("TaserButton", 60);
  driver.Wait(0.6f);
  driver.Service("ads", R"({"auto": "skip"})");
  calls.Forget();
  driver.Tap("TaserButton");
  driver.Wait(0.5f);
  EXPECT_TRUE(Ui().MenuShown());
  EXPECT_FALSE(Ui().settings.tazerManager->IsInitialized());
  EXPECT_THAT(calls.Lines("ads"), Contains(HasSubstr("rewarded")));
  const Node* toast = Scenes::FindNamed("Message");
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->Require<Label>().Text(), Localizator::Localize(746));

  driver.Service("ads", R"({"auto": "finish"})");
  driver.Tap("TaserButton");
  driver.Wait(0.5f);
  EXPECT_FALSE(Ui().MenuShown());
  EXPECT_TRUE(Ui().settings.tazerManager->IsInitialized());
  driver.Tap(Vec2(540, 900));
  driver.Until("NextButton", 20);
  EXPECT_EQ(Counter(), 6);
}

TEST_F(PlaneHijackTest, TheEighthCallIsTheFirstAgainAndTheIntroSoundsPlayOnce) {
  Open(kScenarioCount);
  AwaitChoice();
  EXPECT_EQ(Runner().CurrentScenarioCount(), 0);
  EXPECT_EQ(Heard("FlightSound"), 1);
  EXPECT_EQ(Heard("EmergencyAlarma"), 1);
  EXPECT_TRUE(Scenes::FindNamed("AnswerHint")) << "a first call tells what the answers are for";
}

}  // namespace
}  // namespace kestrow::playtest
