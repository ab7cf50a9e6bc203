/*
 * Plays through the life of the two timed reward boosts: the free offer after a level's end, the
 * paid offers that follow, the countdown and the expiry. State passes through static DataModel
 * fields, so a test that needs a running or expired boost writes its end time before StartAtHome,
 * which picks it up. Most tests then end levels, tap popups and move the clock within one process,
 * while the last runs the program twice over one save folder.
 */
#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "engine/ui/label.h"
#include "liveops/boosts/boost_manager.h"
#include "play/shell_fixture.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow::playtest {
namespace {

class Boosts : public ShellFixture {
 protected:
  Boosts() {
    driver.Service("server_time", R"({"timeout": true})");
    DataModel::BoostRvPhaseUnlocked = false;
  }

  // Empty when the boost's timer is hidden, so joining both results shows a plain time only if
  // exactly one boost runs.
  static std::string Timer(const std::string& boost) {
    const Node& timer = Scenes::FindNamed("BoostStrip")->Named(boost).Named("Timer");
    return timer.IsActive() ? Scenes::FindNamed(boost)->Named("Time").Require<Label>().Text() : "";
  }
  static bool IsOffering() {
    return CanTouch("CoinBoostPopup/OkButton") || CanTouch("ExpBoostPopup/OkButton");
  }

  void EndLevel(bool isSuccess) {
    LevelManager::OnLevelEnded(isSuccess);
    // Gives a popup time to come up, so that a false IsOffering afterwards means none was offered.
    driver.Wait(1.5f);
  }
  /// The gold and the XP that it paid.
  std::pair<int, int> WinALevel() {
    const int gold = DataModel::GoldCount;
    const std::int64_t xp = DataModel::XP;
    EnterLevel();
    Hub().ShowSuccessPanel(1, 0);
    driver.Home();
    return {DataModel::GoldCount - gold, static_cast<int>(DataModel::XP - xp)};
  }
  void Ask(const std::string& boost) {
    driver.Tap(boost + "Button");
    driver.Wait(0.5f);
    driver.Tap(boost + "Popup/OkButton");
  }
};

TEST_F(Boosts, TheFirstIsFreeAtTheGateAndItsEndOpensTheOffers) {
  StartAtHome(1);
  EndLevel(true);
  EXPECT_FALSE(IsOffering());
  DataModel::CurrentLevel = 2;
  LevelManager::OnLevelEnded(false);
  EndLevel(false);
  ASSERT_TRUE(IsOffering());
  ExpectTidyScreen();

  calls.Forget();
  // Either boost may be the free one, so the button is named without its popup.
  driver.Tap("OkButton");
  driver.Wait(0.5f);
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  EXPECT_EQ(Timer("CoinBoost") + Timer("ExpBoost"), "29:59");
  // The boost lasts 1800 seconds and the reminder comes 600 before its end: 1800 - 600 = 1200.
  EXPECT_THAT(calls.Lines("notifications", "schedule"), ElementsAre(HasSubstr("seconds=1200")));
  EXPECT_FALSE(CanTouch("CoinBoostButton") || CanTouch("ExpBoostButton"));

  driver.AdvanceClock(1800);
  driver.Wait(0.5f);
  EXPECT_TRUE(CanTouch("CoinBoostButton") && CanTouch("ExpBoostButton"));
  EXPECT_EQ(std::max(DataModel::CoinBoostEndUtc.Value(), DataModel::ExpBoostEndUtc.Value()), DateTime());
}

TEST_F(Boosts, DecliningTheFreeOneOpensTheOffersForGood) {
  StartAtHome();
  WinALevel();
  driver.Wait(1.5f);
  // Leaving for home without touching OkButton is what declines the offer.
  driver.Home();
  EXPECT_TRUE(CanTouch("CoinBoostButton") && CanTouch("ExpBoostButton"));
  EndLevel(true);
  EXPECT_FALSE(IsOffering());
}

TEST_F(Boosts, EachDoublesItsOwnRewardUntilItRunsOut) {
  DataModel::BoostRvPhaseUnlocked = true;
  StartAtHome();
  DataModel::SuccessXPReward = 5;  // Too little for a promotion and its gifts.
  // The unboosted pay is measured first, as the yardstick for both later wins.
  const auto [gold, xp] = WinALevel();
  SkipItTickets::Instance()->SetSkipItTicketCount(2);
  Ask("CoinBoost");
  EXPECT_EQ(SkipItTickets::SkipItTicketCount(), 1);
  EXPECT_EQ(WinALevel(), std::pair(2 * gold, xp));

  driver.AdvanceClock(1000);
  Ask("ExpBoost");
  // The coin boost is now 2000 seconds old, past its 1800, while the XP boost is only 1000 old, so
  // just the XP doubles.
  driver.AdvanceClock(1000);
  EXPECT_EQ(WinALevel(), std::pair(gold, 2 * xp));
}

TEST_F(Boosts, AnUnwatchedAdLeavesTheOfferOpen) {
  DataModel::BoostRvPhaseUnlocked = true;
  StartAtHome();
  driver.Service("ads", R"({"auto": "skip"})");
  Ask("ExpBoost");
  driver.Wait(2);
  EXPECT_FALSE(BoostManager::IsExpBoostActive());
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr("No video"));

  driver.Service("ads", R"({"auto": "finish"})");
  // Tapped without reopening the popup, so this works only if the skipped ad left it up.
  driver.Tap("ExpBoostPopup/OkButton");
  driver.Wait(1);
  EXPECT_TRUE(BoostManager::IsExpBoostActive());
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  EXPECT_THAT(calls.Lines("analytics", "event"),
              Contains(AllOf(HasSubstr("'boost_offer'"), HasSubstr("'exp_boost'"))));
}

TEST_F(Boosts, ALaunchResumesThoseThatRunAndRemindsOnlyInGoodTime) {
  DataModel::BoostFirstGateFired = true;
  // Eight minutes is less than the ten-minute lead of the reminder, so only the boost with 25 left
  // schedules one.
  DataModel::CoinBoostEndUtc = QuorDateUtils::UtcNow().AddMinutes(8);
  DataModel::ExpBoostEndUtc = QuorDateUtils::UtcNow().AddMinutes(25);
  StartAtHome();
  EXPECT_THAT(Timer("CoinBoost"), testing::StartsWith("07:"));
  EXPECT_THAT(calls.Lines("notifications", "schedule"), ElementsAre(HasSubstr("2x EXP Boost expires")));
  EXPECT_FALSE(DataModel::BoostRvPhaseUnlocked);

  // Starting a running boost sets it back to a full half hour; adding to it would show about 37
  // minutes.
  BoostManager::Instance()->StartBoost(BoostType::Coin);
  driver.Wait(0.5f);
  EXPECT_EQ(Timer("CoinBoost"), "29:59");
}

TEST_F(Boosts, OneThatRanOutBetweenLaunchesOpensTheOffers) {
  DataModel::BoostFirstGateFired = true;
  DataModel::CoinBoostEndUtc = QuorDateUtils::UtcNow().AddMinutes(-1);
  StartAtHome();
  EXPECT_TRUE(CanTouch("CoinBoostButton"));
}

TEST(BoostRestart, ABoostRunsOnInRealTimeAndStillDoublesTheNextRunsLevel) {
  const TemporaryFolder saves;
  const ProgramRun first = RunPlaytest(saves.Path(), R"(clock 2026-03-01T12:00:00Z
service ads {"auto": "finish"}
set CurrentLevel 3
set BoostRvPhaseUnlocked true
home
tap CoinBoostButton
wait 0.5
tap CoinBoostPopup/OkButton
wait 2
)");
  ASSERT_EQ(first.exitCode, 0) << first.log;
  // Some ten and a half minutes of the thirty remain at this clock.
  const ProgramRun second = RunPlaytest(saves.Path(), R"(clock 2026-03-01T12:19:30Z
home
ui
tap PlayButton
play win
home
get GoldCount
get SuccessGoldReward
)");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  // Replies count from zero, one for each command: 2 is the ui dump, 6 and 7 the two gets.
  EXPECT_THAT(second.replies[2].Dump(), HasSubstr(R"("10:)"));
  // The first run plays no level, so the whole balance is this one win's doubled pay.
  EXPECT_EQ(second.replies[6]["value"].Int(), 2 * second.replies[7]["value"].Int());
}

}  // namespace
}  // namespace kestrow::playtest
