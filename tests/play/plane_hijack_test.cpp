#include <set>

#include "art/people/body.h"
#include "art/people/figure.h"
#include "core/localization/languages.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/animation/virtual_camera.h"
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/airport/hijack/hijack_caller_set.h"
#include "minigames/airport/hijack/hijack_camera_configuration.h"
#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_events.h"
#include "minigames/airport/hijack/hijack_game_controller.h"
#include "minigames/airport/hijack/hijack_records.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/scenario_runner.h"
#include "minigames/common/arrest/arrest_tool.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "play/play_fixture.h"
#include "shell/flow/game_manager.h"
#include "shell/in_level/police_radio_feedback.h"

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

  /// Checks the call on both screens whenever the answers are up, and notes the act.
  void WatchTheCall(std::set<int>& acts) {
    driver.afterFrame.Add([&] {
      if (!Scenes::Find<ScenarioRunner>() || !Runner().IsChoosing()) return;
      ExpectTheCallOnScreen();
      acts.insert(Runner().ActID());
    });
  }

  /// Talks the plane down and picks the tool, once its button can be touched.
  void LandAndPick(std::string_view button) {
    Answer(true);
    Answer(true);
    driver.Until(button, 60);
    driver.Wait(0.6f);
    driver.Tap(button);
  }

  /// Until the hijacker begs, by the bot's pointer, with `tool` in the fight camera's view once the camera
  /// has come round; then he faces the camera and his knife has left his hand.
  void ExpectSubduedFacingTheCamera(const ArrestTool& fight, const Node* tool) {
    Animator& man = *Ui().settings.menAnims.at(Runner().CurrentScenarioCount());
    Node* knife = man.GetNode().FindNamed(kSuspectsKnife);
    ASSERT_TRUE(knife && knife->IsActive()) << "he has his knife out";
    ASSERT_TRUE(driver.WaitFor([&] { return fight.IsInitialized(); }, 10));
    const Camera& camera = *Cameras().settings.cam1;
    driver.Wait(1);  // the camera comes round to the fight
    int frames = 0, unseen = 0;
    auto watch = driver.afterFrame.Add([&] {
      if (!tool || !fight.IsInitialized()) return;
      ++frames;
      if (!camera.Sees(tool->Position())) ++unseen;
    });
    driver.StartBot(Goal::Win);
    const bool begs = driver.WaitFor([&] { return man.GetBool("yalvar"); }, 30);
    driver.StopBot();
    driver.afterFrame.Remove(watch);
    ASSERT_TRUE(begs);
    if (tool) {
      EXPECT_GT(frames, 0);
      EXPECT_EQ(unseen, 0) << "of " << frames << " frames of the fight";
    }
    driver.Wait(0.5f);
    const Vec3 toCamera = camera.GetNode().Position() - man.GetNode().Position();
    EXPECT_GT(Dot(man.GetNode().Forward(), Vec3(toCamera.x, 0, toCamera.z)), 0) << "he faces the officer";
    EXPECT_FALSE(knife->IsWithin(man.GetNode())) << "his knife has fallen";
    EXPECT_LT(knife->Position().y, 0.2f) << "to the ground";
    driver.Until("NextButton", 20);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  }

  Driver& driver = Launch("Level_PlaneHijack");
};

TEST_F(PlaneHijackTest, SevenCallsOfSixteenShortLinesThatActFourSharesWithActTwo) {
  driver.Wait(1);  // the texts are read
  const std::vector<ScenarioSO> scenarios = LoadScenarios();
  ASSERT_EQ(std::ssize(scenarios), kScenarioCount);
  std::set<std::string> callers;
  std::set<int> lines;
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
    lines.insert(ids.begin(), ids.end());
  }
  EXPECT_EQ(std::ssize(callers), kScenarioCount) << "each call has a caller of its own";
  // Typed a character at a time, in every language alike.
  for (int language = 0; language < kLanguageCount; ++language) {
    DataModel::Language = language;
    Localizator::InitializeLocalizator();
    for (const int id : lines) {
      const std::string line = Localizator::InReadingOrder(id);
      EXPECT_FALSE(line.empty()) << id;
      EXPECT_LE(std::ssize(DecodeUtf8(line)), kLongestLine) << language << ": " << line;
    }
  }
  DataModel::Language = 0;
  Localizator::InitializeLocalizator();
}

// After each answer the calm one takes either place, 51 to 49, and its button goes there, the other's to the
// other place.
TEST_F(PlaneHijackTest, TheCalmAnswerTakesEitherPlaceAfterEachAnswer) {
  driver.Wait(1);
  const HijackUI& ui = *Scenes::Find<HijackUI>();
  const auto at = [](const Handle<Node>& option) {
    const Vec2 place = option->Require<RectTransform>().AnchoredPosition();
    return std::pair{place.x, place.y};
  };
  const auto slot = [&ui](int index) {
    return std::pair{ui.settings.answerSlots[index].x, ui.settings.answerSlots[index].y};
  };
  int below = 0;
  for (int answer = 0; answer < 1000; ++answer) {
    HijackEvents::InvokeChooseConfirmed(answer % 2 == 0);
    below += ui.CalmSlot();
    ASSERT_EQ(at(ui.settings.option0), slot(ui.CalmSlot()));
    ASSERT_EQ(at(ui.settings.option1), slot(1 - ui.CalmSlot()));
  }
  EXPECT_NEAR(below, 490, 60);
}

TEST_F(PlaneHijackTest, TheBotLandsEveryPlaneInTurnWithTheCallOnBothScreensAndTheFirstCallComesRoundAgain) {
  std::set<int> acts;
  WatchTheCall(acts);
  ExpectWinsInTurn(kScenarioCount + 1, "HijackScenarioCounter");
  EXPECT_THAT(acts, ElementsAre(1, 4)) << "two calm answers: the first question and the last";
  EXPECT_EQ(Saved("BorderCheckNumber").Int(), 0);
  EXPECT_EQ(Saved("XrayKabinNumber").Int(), 0);
}

// A crash moves the call on at once: Continue adds nothing, and a paid Replay would play the next call.
TEST_F(PlaneHijackTest, TheBotCrashesEveryPlaneInTurnWithTheCallOnBothScreensInEveryAct) {
  std::set<int> acts;
  WatchTheCall(acts);
  for (int scenario = 0; scenario < kScenarioCount; ++scenario) {
    SCOPED_TRACE(scenario);
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Hijacker));
    EXPECT_EQ(Counter(), scenario + 1) << "at once";
    driver.Tap("ContinueButton");
    driver.Home();
    EXPECT_EQ(Counter(), scenario + 1) << "and no more for Continue";
    driver.Tap("PlayButton");
  }
  EXPECT_THAT(acts, ElementsAre(1, 2, 3)) << "harsh every time: each warning, then the crash";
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
  ExpectTheCallOnScreen();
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
  AwaitChoice();
  GameManager::SetButtonState(DailyReward::RewardType::Tazer, true);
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
  EXPECT_EQ(std::ranges::count(calls.Lines("ads"), "show rewarded"), 2) << "today's free use is not spent";
  EXPECT_TRUE(GameManager::GetButtonState(DailyReward::RewardType::Tazer));
  ExpectSubduedFacingTheCamera(*Ui().settings.tazerManager, nullptr);
  EXPECT_EQ(Counter(), 6);
}

TEST_F(PlaneHijackTest, TheBatonIsInViewThroughItsFightAndTheSubduedManFacesTheOfficerWithoutHisKnife) {
  Open(0);
  LandAndPick("BatonButton");
  const Handle<BatonManager> baton = Ui().settings.batonManager;
  // Read while the fight's scene stands: it is gone by the time the win's panel can be touched.
  int hits = 0;
  auto count = driver.afterFrame.Add([&] {
    if (baton) hits = baton->HitCount();
  });
  ExpectSubduedFacingTheCamera(*baton, &baton->settings.batonAnimator->GetNode());
  driver.afterFrame.Remove(count);
  EXPECT_EQ(hits, 10);
}

TEST_F(PlaneHijackTest, TheSprayTakesAnAdEvenWithTodaysFreeUseAndIsInViewThroughItsFight) {
  Open(3);
  AwaitChoice();
  GameManager::SetButtonState(DailyReward::RewardType::PepperGas, true);
  calls.Forget();
  LandAndPick("PepperButton");
  const PepperGasManager& spray = *Ui().settings.pepperGasManager;
  ExpectSubduedFacingTheCamera(spray, spray.settings.sprayTra.Get());
  EXPECT_EQ(std::ranges::count(calls.Lines("ads"), "show rewarded"), 1);
  EXPECT_TRUE(GameManager::GetButtonState(DailyReward::RewardType::PepperGas));
  EXPECT_EQ(Counter(), 4);
}

// 1.6 s of the plane, 1 s of the incoming call and 0.3 s before the first line; the landing's 0.1 s before
// the split closes, then 6 s to the tools.
TEST_F(PlaneHijackTest, TheIntroTakesThreeSecondsAndTheLandingSixPointOne) {
  double flight = -1, firstLine = -1, choice = -1, splitClosed = -1, menu = -1;
  driver.afterFrame.Add([&] {
    if (!Scenes::Find<ScenarioRunner>()) return;
    const double now = Time::Now();
    if (flight < 0 && Heard("FlightSound") > 0) flight = now;
    if (choice < 0 && Runner().IsChoosing()) choice = now;
    if (firstLine < 0 && !Runner().settings.callerSpeech->Speech().empty()) firstLine = now;
    if (firstLine >= 0 && splitClosed < 0 && !Cameras().IsSplit()) splitClosed = now;
    if (menu < 0 && Ui().MenuShown()) menu = now;
  });
  Answer(true);
  Answer(true);
  driver.Until("BatonButton", 60);
  ASSERT_GE(flight, 0);
  EXPECT_NEAR(firstLine - flight, 2.9, 0.05);
  EXPECT_LT(choice - flight, 9) << "three short lines to the first question, with no tap to hurry them";
  EXPECT_NEAR(menu - splitClosed, 6.0, 0.05);
}

// The radio speaks of an answer low on the caller's half, where the answers were, below his line and clear
// of the officer's cap above.
TEST_F(PlaneHijackTest, TheRadioCallsBelowTheCallersLine) {
  Answer(true);
  const RectTransform& call = *GameManager::instance->policeRadio->call;
  ASSERT_TRUE(driver.WaitFor([&] { return call.GetNode().IsActive(); }, 3));
  EXPECT_LT(call.ScreenRect().max.y, RectOf(*Scenes::FindNamed("CallerBubble")).ScreenRect().min.y);
}

// The high seat backs hide the passengers' trunks, shins and feet, and they never leave their seats; whoever
// stands keeps his, but for the officer, whom the call room's desk hides from the hips down.
TEST_F(PlaneHijackTest, TheSeatedPassengersAndTheOfficerDrawNoneOfWhatIsHiddenAndTheCallersAndHijackersDo) {
  AwaitChoice();
  const auto drawsWhatIsHidden = [](const Figure& figure, SeatBack back) {
    const Mesh& body = *figure.Body().mesh;
    return std::ranges::any_of(body.triangles, [&](const Triangle& t) {
      const auto hidden = [&](std::uint32_t vertex) { return HiddenBehind(back, body.vertices[vertex]); };
      return hidden(t.a) && hidden(t.b) && hidden(t.c);
    });
  };
  const auto figuresBelow = [](std::string_view name) {
    // Only the call's own caller and hijacker are active.
    std::vector<Figure*> figures = Scenes::FindNamed(name, Among::All)->FindAll<Figure>(Among::All);
    EXPECT_GE(figures.size(), 7u) << name;
    return figures;
  };
  for (const Figure* passenger : figuresBelow("Passengers")) {
    SCOPED_TRACE(passenger->GetNode().name);
    EXPECT_TRUE(passenger->IsSeated());
    EXPECT_FALSE(drawsWhatIsHidden(*passenger, SeatBack::High));
  }
  for (const std::string_view standing : {"Callers", "Hijackers"}) {
    for (const Figure* figure : figuresBelow(standing)) {
      SCOPED_TRACE(figure->GetNode().name);
      EXPECT_FALSE(figure->IsSeated());
      EXPECT_TRUE(drawsWhatIsHidden(*figure, SeatBack::Low));
    }
  }
  const std::vector<Figure*> officers =
      Scenes::Find<HijackCharController>(Among::All)->GetNode().FindAll<Figure>(Among::All);
  ASSERT_EQ(officers.size(), 1u);
  EXPECT_FALSE(drawsWhatIsHidden(*officers.front(), SeatBack::Hatch));
  EXPECT_TRUE(drawsWhatIsHidden(*officers.front(), SeatBack::High));
}

// The counter has moved on before the fail panel, so a Replay plays the next call.
TEST_F(PlaneHijackTest, AReplayedCrashPlaysTheNextCall) {
  Open(4);
  driver.Play(Goal::Lose);
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Hijacker));
  driver.Tap("ReplayButton");
  AwaitChoice();
  EXPECT_EQ(Runner().CurrentScenarioCount(), 5);
  EXPECT_EQ(Counter(), 5);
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
