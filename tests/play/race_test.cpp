/*
 * Plays the race event through the running game: a player is offered a race, joins or refuses it,
 * wins levels against bots on the clock, then opens the lanes to claim a prize or accept a loss.
 * The helpers build on each other, so a test that calls Join starts with one level counted. From
 * there tests move the clock or raise the count directly and read the shared saved data. The last
 * test runs the program twice over one save folder.
 */
#include <fmt/ranges.h>

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "engine/ui/label.h"
#include "liveops/race/race_countdown.h"
#include "liveops/race/race_event_manager.h"
#include "play/shell_fixture.h"
#include "shell/home/main_page_manager.h"

namespace kestrow::playtest {
namespace {

using namespace RaceEventDataModel;
using testing::Ge;
using testing::Le;

class Race : public ShellFixture {
 protected:
  /// The seat ladder's tutorial would end in an offer of its own.
  Race() { DataModel::ShooterTutorialShowed = true; }

  static RaceEvent::RaceEventManager& Manager() { return *RaceEvent::RaceEventManager::Instance(); }

  void WinAndGoHome() {
    Hub().ShowSuccessPanel(1, 0);
    driver.Wait(0.5f);
    driver.Home();
  }
  // Either answer leads into a level, so this also plays and wins it. The offer opens a moment
  // after the tap on Play, hence the waits.
  void Answer(const std::string& button) {
    driver.Tap("PlayButton");
    driver.Wait(0.4f);
    driver.Until(button, 3);
    driver.Tap(button);
    AwaitCurtain();
    WinAndGoHome();
  }
  /// Leaves the player at home, one level into the race.
  void Join() {
    // Makes the offer due at the next tap on Play without winning levels for it.
    CheckCurrentCount = 5;
    StartAtHome();
    Answer("StartButton");
  }
  static void Pass(int levels) {
    while (levels-- > 0) Manager().IncreaseCurrentCount();
  }
  void OpenLanes() {
    driver.Tap("RaceButton");
    driver.Wait(0.4f);
  }
  void Skip(double seconds) {
    driver.AdvanceClock(seconds);
    driver.Wait(1);
  }
};

TEST_F(Race, IsOfferedOnceEnoughLevelsAreWonAndAgainAfterARefusal) {
  Remotes(R"({"race_showlevel": 1})");
  StartAtHome();
  EnterLevel();
  WinAndGoHome();
  Answer("NoThanksButton");
  EXPECT_FALSE(Manager().mainRaceBtnObj->IsActive());

  Skip(5 * kHour);
  driver.Tap("PlayButton");
  // A day's countdown cut to whole seconds: just begun it reads 23h 59m 59s, and 1.5 seconds later
  // 58s.
  EXPECT_THAT(Manager().raceCountdown->timeTxt[0]->Text(), testing::StartsWith("Time left 23h 59m 59s"));
  driver.Wait(1.5f);
  EXPECT_FALSE(CanTouch("NoThanksButton"));
  EXPECT_THAT(Manager().starterInfoTxt->Text(), HasSubstr("15 levels"));
  EXPECT_THAT(Manager().raceCountdown->timeTxt[0]->Text(), testing::StartsWith("Time left 23h 59m 58s"));
}

TEST_F(Race, TheCountdownSpeaksThePlayersLanguage) {
  driver.Set("Language", "8");  // German.
  Join();
  EXPECT_THAT(Manager().raceCountdown->timeTxt[0]->Text(), testing::StartsWith("Restzeit 23 Std. 59 Min. "));
}

TEST_F(Race, IsWonByFinishingEvenAfterTwoBotsAndPaysOnce) {
  Join();
  EXPECT_EQ(PlayedLevelCount, 1);
  EXPECT_THAT(BotAimValues[1][7], AllOf(Ge(8 * 26), Le(8 * 40)));
  EXPECT_THAT(BotAimValues[1][14], AllOf(Ge(15600), Le(23720)));
  // With every target at 60 seconds, both lanes finish their 15 levels within the hour, yet the
  // race stays open.
  for (const int lane : {1, 2}) BotAimValues.SetRow(lane, std::vector<int>(15, 60));
  Skip(kHour);
  EXPECT_THAT(BotCurrentIndex.Value(), ElementsAre(1, 15, 15, 11, 11));
  EXPECT_FALSE(RaceEventFinished);

  // 1 from Join and 13 here make 14; the level really won next is the fifteenth and finishes the
  // race.
  Pass(13);
  EnterLevel();
  WinAndGoHome();
  EXPECT_TRUE(Manager().unlem->IsActive());
  Skip(30 * kHour);
  const int gold = DataModel::GoldCount;
  OpenLanes();
  // The point is taken once, before the claim, so the second tap lands on the same spot even if
  // the button has gone.
  const Aim claim = AimAt("Race/ClaimButton");
  driver.Tap(claim.point);
  driver.Tap(claim.point);
  driver.Wait(1.5f);
  EXPECT_EQ(MainPageManager::Instance()->goldTxt->Text(), std::to_string(gold + 1500));
  EXPECT_THAT(Reported("Race"), ElementsAre(HasSubstr("'1.'")));
  EXPECT_EQ(RaceIndex, 1);
  EXPECT_FALSE(Manager().mainRaceBtnObj->IsActive());
}

TEST_F(Race, TheClaimIsSavedWholeWhereverAKillFalls) {
  Join();
  Pass(14);
  EnterLevel();
  WinAndGoHome();
  Skip(30 * kHour);
  OpenLanes();
  ExpectWholeAtEveryKill({"GoldCount", "RaceIndex", "RaceEventStarted", "RaceEventFinished", "IsJoinedRace"},
                         [&] { driver.Tap("Race/ClaimButton"); });
  EXPECT_EQ(RaceIndex, 1);
}

TEST_F(Race, AnOfferAndAJoinAreSavedWholeWhereverAKillFalls) {
  CheckCurrentCount = 5;
  StartAtHome();
  ExpectWholeAtEveryKill({"CheckCurrentCount", "RaceEventStarted", "RaceLastEnterTime"}, [&] {
    driver.Tap("PlayButton");
    driver.Wait(0.4f);
    driver.Until("StartButton", 3);
  });
  ExpectWholeAtEveryKill({"BotAimValues", "IsJoinedRace"}, [&] {
    driver.Tap("StartButton");
    driver.Wait(0.1f);
  });
}

TEST_F(Race, IsLostToThreeFinishersAndStaysLost) {
  Join();
  OpenLanes();
  // Seven hours are 25200 seconds, past the 23720 that bounds the last target of a first race.
  Skip(7 * kHour);
  driver.Until("Race/OkButton", 2);
  driver.Tap("Race/CloseButton");
  Pass(20);
  OpenLanes();
  EXPECT_FALSE(CanTouch("Race/ClaimButton"));
  driver.Tap("Race/OkButton");
  EXPECT_THAT(Reported("Race"), testing::IsEmpty());

  Answer("StartButton");
  EXPECT_THAT(BotAimValues[1][14], Le(920)) << "The second race has the quick bots.";
}

TEST_F(Race, CannotBeWonByLeadingAndThenStayingAway) {
  Join();
  // The player has 6 of 15 levels. Being ahead early counts for nothing once the day is over and
  // the bots have finished.
  Pass(5);
  Skip(25 * kHour);
  OpenLanes();
  EXPECT_TRUE(CanTouch("Race/OkButton"));
}

TEST(RaceRestart, KeepsThePlaceHeldWhenTimeRanOut) {
  const TemporaryFolder saves;
  // After a day, 86400 seconds, the slow lane has done 14 levels and the stuck ones none, so the
  // player with 3 is second when the race closes.
  const std::string slowLane = "[9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 999999]";
  const std::string stuckLane = fmt::format("[{}]", fmt::join(std::vector<int>(15, 999999), ","));
  const ProgramRun first = RunPlaytest(saves.Path(), fmt::format(R"(clock 2026-03-01T12:00:00Z
set CurrentLevel 9
set RaceEventStarted true
set IsJoinedRace true
set PlayedLevelCount 3
set BotAimValues [{1}, {0}, {1}, {1}, {1}]
home
clock +86400
wait 1
get RaceEventStarted
)",
                                                                 slowLane, stuckLane));
  ASSERT_EQ(first.exitCode, 0) << first.log;
  EXPECT_FALSE(first.replies.back()["value"].Bool());

  // A month on, 2678400 seconds, even the targets of 999999 have passed. Counting again from the
  // clock would put the bots ahead, so the claim must rest on the place held when the day ended.
  const ProgramRun second = RunPlaytest(saves.Path(), R"(clock 2026-04-01T12:00:00Z
home
tap RaceButton
wait 0.4
tap Race/ClaimButton
get GoldCount
)");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(second.replies.back()["value"].Int(), 1000);
}

}  // namespace
}  // namespace kestrow::playtest
