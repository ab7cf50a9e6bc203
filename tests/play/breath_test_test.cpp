/*
 * Plays the breath test level through a scripted driver and checks it against the loaded passenger
 * records. A test usually picks the day, starts the queue and taps decisions by hand, or hands
 * play to the bot with a goal to win or lose; it then reads saved values, recorded calls and live
 * scene objects. A per-frame watcher can run beside the bot and compare the analyser and the
 * bubble with each passenger's own data. The first test needs no running game and checks only the
 * records that the others index into.
 */
#include <set>

#include "art/people/figure.h"
#include "core/localization/localizator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/airport/breath_test/air_port_manager.h"
#include "minigames/airport/breath_test/air_port_que_manager.h"
#include "minigames/airport/breath_test/air_port_ui_manager.h"
#include "minigames/airport/breath_test/breath_records.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"
#include "play/play_fixture.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"
#include "support/engine_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace BreathTest;

// Members are initialised in declaration order, so the records are loaded and the game launched
// before the constructor's body sets up the ads service. The private members carry what the
// watcher saw from one frame to the next.
class BreathTestTest : public PlayFixture {
 protected:
  BreathTestTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  // The day is a zero-based index into the records. The level and its managers are looked up by
  // dereferencing a find, which is null until the scene is there, so wait here before using them.
  void Open(int day) {
    driver.Set("AirportDizzyMeter", std::to_string(day));
    driver.WaitFor([] { return Scenes::Find<AirPortManager>() != nullptr; }, 10);
    driver.Wait(1.5f);
  }
  void Start() { driver.Tap(Vec2(540, 1100)); }
  /// One letter for each passenger: A arrests and L lets go.
  void Decide(std::string_view decisions) {
    // Any letter other than A lets go. Waiting for the button on each turn keeps the taps in step
    // with the queue, since the next passenger has to be ready first.
    for (const char decision : decisions) {
      const char* button = decision == 'A' ? "ArrestButton" : "LetGoButton";
      driver.Until(button, 12);
      driver.Wait(0.6f);
      driver.Tap(button);
    }
  }

  int Day() const { return Saved("AirportDizzyMeter").Int(); }
  static AirPortManager& Level() { return *Scenes::Find<AirPortManager>(); }
  static AirPortUIManager& Ui() { return *Scenes::Find<AirPortUIManager>(); }
  static std::string FirstInLine() { return Level().settings.tmpLevelChars.front()->GetNode().name; }

  /// What the player goes by, at each passenger: the analyser turns red with "DRUNK" or green with "SOBER"
  /// for what he blew, and the bubble shows his own line while the buttons are up.
  void WatchWhatThePlayerSees() {
    // The callback keeps the fixture's pointer and runs after frames, so it must cope with moments
    // when there is no level or nobody is being tested.
    driver.afterFrame.Add([this] {
      AirPortManager* level = Scenes::Find<AirPortManager>();
      if (!level || !level->settings.dizzyMeter->CurrentChar()) return;
      const AirPortDizzyMeterManager& analyser = *level->settings.dizzyMeter;
      const AirPortCharacter& passenger = *analyser.CurrentChar();
      const bool drunk = passenger.IsDrunk();
      const Label& verdict = *analyser.meter.parts.dizzMeterText;
      const bool shown = verdict.GetNode().IsActive();
      // The exchange runs only while the word is shown, so the checks run once per appearance.
      // With frames hidden, shown, shown, hidden, shown, they run on the second and the fifth.
      if (shown && !std::exchange(verdictShown_, true)) {
        SCOPED_TRACE(passenger.GetNode().name);
        EXPECT_EQ(verdict.Text(), Localizator::Localize(drunk ? kTextDrunk : kTextSober));
        EXPECT_EQ(analyser.meter.parts.dizzyMeterAnimator->CurrentState(), drunk ? "ToRed" : "ToGreen");
      }
      verdictShown_ = shown;
      // Remembers the passenger by address, so many frames with the buttons up count as one. By
      // now the animator must have settled from its "To" state into the plain colour.
      if (!Ui().ButtonsShown() || std::exchange(judged_, &passenger) == &passenger) return;
      SCOPED_TRACE(passenger.GetNode().name);
      EXPECT_EQ(analyser.meter.parts.dizzyMeterAnimator->CurrentState(), drunk ? "Red" : "Green");
      EXPECT_EQ(level->settings.talkBubble->talktText->Text(),
                Localizator::Localize(passenger.settings.talkID));
      ++judged;
    });
  }

  static constexpr int kTextDrunk = 289, kTextSober = 290;
  const BreathRecords records = LoadBreathRecords();
  Driver& driver = Launch("Level_AirportAlcohol");
  int judged = 0;

 private:
  bool verdictShown_ = false;
  const AirPortCharacter* judged_ = nullptr;
};

TEST(BreathTestRecords, EveryDayHasThreePassengersWithALineOfTheirOwnAndOnlyDrunksAreWanted) {
  const BreathRecords records = LoadBreathRecords();
  EXPECT_EQ(records.days.size(), 6u);
  // Lives outside the loop over days, so a line repeated on another day fails as well: the insert
  // then reports false.
  std::set<int> lines;
  for (const QueueCharsByDay& day : records.days) {
    ASSERT_EQ(day.chars.size(), 3u);
    for (const PassengerData& passenger : day.chars) {
      SCOPED_TRACE(passenger.person);
      EXPECT_TRUE(lines.insert(passenger.talkID).second);
      if (passenger.wantedPersonID) {
        EXPECT_EQ(passenger.drunkNess, 1) << "a wanted person is caught by arrest";
      }
    }
  }
}

// The bot judges by the analyser's word, so a word or a colour that lied would lose it the level.
TEST_F(BreathTestTest, TheBotWinsEveryDayInTurnByWhatTheAnalyserShowsAndTheFirstComesRoundAgain) {
  WatchWhatThePlayerSees();
  // One win more than there are days: with six days that is seven wins, the last on the first day
  // again, and 3 * 7 = 21 passengers judged.
  ExpectWinsInTurn(std::ssize(records.days) + 1, "AirportDizzyMeter");
  EXPECT_EQ(judged, 3 * (std::ssize(records.days) + 1));
}

// The second passenger is the second wrong decision: a drunk let go reads as the wrong person freed, a sober
// one arrested as a breath test gone wrong.
TEST_F(BreathTestTest, TheBotLosesEveryDayAtTheSecondWrongDecisionUnderTheRightHeadline) {
  Open(0);
  for (int day = 0; day < std::ssize(records.days); ++day) {
    SCOPED_TRACE(day);
    // Drops the calls of earlier days, so that exactly one level end is expected in each round.
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    // The saved counter is not wrapped when stored: after the last day, index 5, it reads 6.
    EXPECT_EQ(Day(), day + 1) << "a loss moves the day on too";
    // Index 1 is the second passenger, whose wrong decision ends the level because the bot also
    // misjudges the first.
    const bool drunk = records.days[day].chars[1].drunkNess == 1;
    EXPECT_TRUE(FailHeadlineIs(drunk ? FailNewsTitle::Innocent : FailNewsTitle::Alcohol));
    driver.Until("ContinueButton");
    driver.Home();
    driver.Tap("PlayButton");
  }
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(BreathTestTest, AReplayAfterALossBringsTheNextDay) {
  // The last of the six days. The loss moves the counter to 6, which must bring up the records of
  // day 0.
  Open(5);
  driver.Play(Goal::Lose);
  driver.Tap("ReplayButton");
  driver.WaitFor([] { return Scenes::Find<AirPortManager>() != nullptr; }, 10);
  EXPECT_EQ(FirstInLine(), records.days[0].chars[0].person);
}

// Day 1: sober, drunk, sober.
TEST_F(BreathTestTest, OneWrongDecisionStillPaysInFullAndTheAdComesOnlyBeforeTheSecond) {
  driver.Set("CurrentLevel", "20");
  Open(1);
  EXPECT_TRUE(GameManager::instance->mainSceneAirport->IsActive());
  Start();
  std::vector<int> adsBefore;
  // Arresting the sober first passenger is the one mistake; the drunk second is rightly arrested
  // and the sober third rightly let go.
  for (const char decision : std::string("AAL")) {
    driver.Until("ArrestButton", 12);
    driver.Set("InLevelAds", "1");
    driver.AdvanceClock(600);
    // Every round starts with the same setting, the clock moved on and an empty log, so each count
    // covers one decision alone.
    calls.Forget();
    Decide(std::string(1, decision));
    adsBefore.push_back(std::ranges::count(calls.Lines("ads"), "show interstitial"));
  }
  EXPECT_THAT(adsBefore, ElementsAre(0, 1, 0));
  driver.Home();
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
  EXPECT_FALSE(GameManager::instance->mainSceneAirport->IsActive());
}

// Day 2: drunk, drunk, sober.
TEST_F(BreathTestTest, ArrestsGoKickKneeKickAndEachPassengerIsHiddenAfterwards) {
  Open(2);
  Start();
  // Only the third arrest is wrong, so the level is still won and the next button appears.
  Decide("AAA");
  driver.Wait(3);
  for (const Handle<AirPortCharacter>& passenger : Level().settings.tmpLevelChars)
    EXPECT_FALSE(passenger->GetNode().IsActive()) << passenger->GetNode().name;
  driver.Until("NextButton");
  std::vector<std::string> blows = calls.Names("sound", "play");
  // Other sounds are dropped, leaving the order of the blows alone to compare.
  std::erase_if(blows, [](const std::string& cue) { return !cue.starts_with("Arrest"); });
  EXPECT_THAT(blows, ElementsAre(HasSubstr("Arrest2"), HasSubstr("Arrest1"), HasSubstr("Arrest2")));
}

// A let-go passenger turns to the exit, walks five units off and is hidden, and the analyser, which stays up
// for the next, is blank as he goes; the let-go that loses the level leaves its passenger where he stands.
// Day 2: drunk, drunk, sober.
TEST_F(BreathTestTest, ALetGoPassengerWalksOffWithoutHisVerdictUnlessHisLetGoLosesTheLevel) {
  Open(2);
  Start();
  Node& first = Level().settings.tmpLevelChars.at(0)->GetNode();
  Node& second = Level().settings.tmpLevelChars.at(1)->GetNode();
  Decide("L");
  // Read straight after the tap, as the starting point for the distance walked.
  const Vec3 judgedAt = first.Position();
  const BreathalyserParts& analyser = Level().settings.dizzyMeter->meter.parts;
  driver.Wait(0.1f);
  EXPECT_TRUE(analyser.dizzyMeter->IsActive());
  EXPECT_FALSE(analyser.dizzMeterText->GetNode().IsActive()) << "DRUNK, over the next passenger";
  EXPECT_EQ(analyser.dizzyMeterAnimator->CurrentState(), "Idle");
  ASSERT_TRUE(driver.WaitFor([&] { return !first.IsActive(); }, 3));
  EXPECT_NEAR(Distance(first.Position(), judgedAt), 5, 0.1f);

  // The second drunk let go is the second mistake, so this one loses.
  Decide("L");
  const Vec3 losesAt = second.Position();
  driver.Wait(1.5f);  // Longer than a walk off, before the level closes under the fail panel.
  EXPECT_TRUE(second.IsActive());
  EXPECT_THAT(second.Position(), IsNear(losesAt));
  driver.Until("FailPanel", 10);
}

TEST_F(BreathTestTest, TheFirstTapStartsTheQueueAndHidesTheHintAndLaterTapsDoNothing) {
  Open(0);
  for (const Handle<AirPortCharacter>& passenger : Level().settings.tmpLevelChars) {
    const Figure& figure = passenger->GetNode().Require<Figure>();
    EXPECT_EQ(passenger->headAnimator().Get(), &figure.FaceAnimator()) << "the head's animator is the face's";
  }
  EXPECT_TRUE(Ui().settings.tutorial->IsActive());
  EXPECT_FALSE(Level().IsGameOn());
  Start();
  EXPECT_FALSE(Ui().settings.tutorial->IsActive());
  driver.Wait(0.2f);
  // A second tap at the same spot must not start the queue again; the slots are compared both
  // before and after the buttons come up.
  Start();
  driver.Wait(1);
  const auto slots = [] {
    std::vector<int> slots;
    for (const Handle<AirPortCharacter>& passenger : Level().settings.tmpLevelChars)
      slots.push_back(passenger->currentQueuePositions());
    return slots;
  };
  EXPECT_THAT(slots(), ElementsAre(0, 1, 2));
  driver.Until("ArrestButton");
  EXPECT_THAT(slots(), ElementsAre(0, 1, 2));
}

TEST_F(BreathTestTest, TheCaptainIntroducesTheBreathTestAndTheQueueWaitsForHim) {
  // Marks every introduction as not yet seen; index 3 is the one this level sets once the captain
  // has spoken.
  driver.Set("IsCaptainShowedLevels",
             "[false,false,false,false,false,false,false,false,false,false,false,"
             "false,false,false]");
  driver.Until("CaptainButton", 10);
  EXPECT_THAT(CaptainController::Instance()->captainReferences.messageBox->Text(), HasSubstr("tipsy"));
  // This tap must not count as the starting one. The bot later waits for the captain to finish and
  // makes its own.
  Start();
  EXPECT_FALSE(Level().IsGameOn());
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_TRUE(Saved("IsCaptainShowedLevels")[3].Bool());
}

}  // namespace
}  // namespace kestrow::playtest
