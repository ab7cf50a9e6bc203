/*
 * Spins the lucky wheel from the home page and checks that each prize is paid once, however the
 * popup is left, and that the free spin returns after its cooldown. Open, Spin and Claim are the
 * usual path and need that order; the controller, the rail button and the top bar are then read
 * for what the player sees, and DataModel for what is held. The prize is added when it is won and
 * shown on the top bar when it is claimed, so the two can differ in between. The reward table and
 * cooldown are shared static overrides, which tests set before they open the wheel.
 */
#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/wheel/spinner_controller.h"
#include "liveops/wheel/spinner_reward_popup.h"
#include "liveops/wheel/spinner_wheel.h"
#include "platform/platform.h"
#include "play/shell_fixture.h"
#include "progression/inventory/game_item.h"
#include "shell/home/button_rail.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/tickets/skip_it_tickets.h"
#include "support/game/kill_points.h"

namespace kestrow::playtest {
namespace {

class LuckyWheel : public ShellFixture {
 protected:
  LuckyWheel() {
    // The time service does nothing but time out, so the cooldown has to run on the clock that the
    // tests move.
    driver.Service("server_time", R"({"timeout": true})");
    StartAtHome();
    FillWith(SpinnerRewardType::Coin, 70);
  }

  static void FillWith(SpinnerRewardType type, int amount) {
    // With a single reward in the table, whichever segment wins pays the same, so tests can name
    // exact balances without knowing the draw.
    LuckySpinnerRemoteOverrides::TableJson =
        fmt::format(R"({{"tiers": [{{"picksPerDay": 8, "rewards": [{{"type": {}, "amount": {}}}]}}]}})",
                    static_cast<int>(type), amount);
  }
  static LuckySpinnerController& Controller() {
    // The lookup goes through all nodes, because tests also ask for the controller while the wheel
    // is closed.
    return Scenes::FindNamed("LuckyWheel", Among::All)->Require<LuckySpinnerController>();
  }
  static RailButton& Entry() { return Scenes::FindNamed("WheelButton")->Require<RailButton>(); }
  static std::string Caption() { return Entry().GetNode().Named("Tag").Find<Label>()->Text(); }
  static std::string GoldOnTheTopBar() { return MainPageManager::Instance()->goldTxt->Text(); }
  static std::string Countdown() { return Controller().countdownContainer->Find<Label>()->Text(); }
  static std::vector<std::string> Segments() {
    std::vector<std::string> amounts;
    for (const auto& segment : Controller().wheel->segments) amounts.push_back(segment->amountText->Text());
    return amounts;
  }

  void Open() {
    driver.Tap("WheelButton");
    driver.Wait(0.5f);
  }
  void Spin(std::string_view button = "SpinButton") {
    // The point is taken before the first tap, while the button is still free. The second tap must
    // neither start nor pay for another spin.
    const Vec2 at = RectOf(*Scenes::FindNamed(button)).ScreenRect().Center();
    driver.Tap(button);
    if (Controller().wheel->IsTurning()) driver.Tap(at);  // A double tap.
    driver.Until("WheelReward/OkButton", 6);
    driver.Wait(0.4f);
  }
  void Claim() {
    driver.Tap("WheelReward/OkButton");
    driver.Wait(0.4f);
  }
};

TEST_F(LuckyWheel, TheFreeSpinPaysOnceAndReturnsAfterADay) {
  EXPECT_TRUE(Entry().badge.node->IsActive());
  Open();
  // The prize is saved with the spin that won it, so that a game killed under its popup loses neither; the
  // top bar shows it only when it is claimed, as the coins fly in.
  EXPECT_TRUE(KillAtEachWrite(Platform::Current().store, [&] {
                Spin();
              }).FindWholeOrNone({"LuckySpinnerSpinCount", "LuckySpinnerLastSpinTime", "GoldCount"}));
  EXPECT_EQ(DataModel::GoldCount, 70);
  // The balance already holds the 70, while the top bar waits for the claim.
  EXPECT_EQ(GoldOnTheTopBar(), "0");
  EXPECT_FALSE(CanTouch("AdSpinButton"));
  ExpectTidyScreen();
  Claim();
  EXPECT_EQ(DataModel::GoldCount, 70);
  EXPECT_EQ(GoldOnTheTopBar(), "70");
  EXPECT_EQ(DataModel::LuckySpinnerSpinCount, 1);
  EXPECT_THAT(Reported("ResourceChange"),
              ElementsAre(AllOf(HasSubstr("'coin'"), HasSubstr("'lucky_spinner'"))));
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  EXPECT_EQ(Caption(), "24:00");
  EXPECT_FALSE(Entry().badge.node->IsActive());

  // Less than thirty seconds are left. The button's caption rounds up to a whole minute, 00:01,
  // while the countdown inside the wheel shows the seconds.
  driver.AdvanceClock(24 * kHour - 30);
  Open();
  EXPECT_EQ(Caption(), "00:01");
  EXPECT_THAT(Countdown(), HasSubstr("00:00:2"));
  EXPECT_FALSE(Controller().spinButton->interactable);
  driver.AdvanceClock(30);
  driver.Frame();
  EXPECT_TRUE(Controller().spinButton->interactable);
  EXPECT_EQ(Caption(), "Spin!");
  EXPECT_TRUE(Entry().badge.node->IsActive());
}

TEST_F(LuckyWheel, PaysTheSegmentUnderThePinAfterATickForEveryPeg) {
  // Eight different amounts, one for each segment, let the gold gained tell which segment was
  // paid.
  LuckySpinnerRemoteOverrides::TableJson =
      R"({"tiers": [{"picksPerDay": 8, "rewards": [{"amount": 1}, {"amount": 2},
      {"amount": 3}, {"amount": 4}, {"amount": 5}, {"amount": 6}, {"amount": 7}, {"amount": 8}]}]})";
  SkipItTickets::Instance()->SetSkipItTicketCount(3);
  Open();
  int lastWinner = 0;
  for (int spin = 0; spin < 3; ++spin) {
    calls.Forget();
    const int gold = DataModel::GoldCount;
    Spin("AdSpinButton");
    const auto& segments = Controller().wheel->segments;
    // The pin is at the top, so the segment whose icon lies highest is the winner.
    const auto top =
        std::ranges::max_element(segments, {}, [](auto each) { return each->icon->GetNode().Position().y; });
    EXPECT_NEAR((*top)->GetNode().Up().y, 1, 1e-4);
    EXPECT_FALSE((*top)->loseFadeOverlay->IsRunning());
    const int winner = static_cast<int>(top - segments.begin());
    // Six full turns pass eight pegs each, and the rest is the way from the last winner. From
    // segment 2 to segment 5 that is (2 - 5 + 8) % 8 = 5, so 53 ticks.
    EXPECT_EQ(std::ranges::count(calls.Names("sound", "play"), "WheelTick"),
              6 * 8 + (lastWinner - winner + 8) % 8);
    lastWinner = winner;
    Claim();
    EXPECT_EQ(std::to_string(DataModel::GoldCount - gold), (*top)->amountText->Text());
  }
  EXPECT_EQ(SkipItTickets::SkipItTicketCount(), 0);
  // Spins paid with tickets leave the free spin's time unset, so the free spin is still to be had.
  EXPECT_EQ(DataModel::LuckySpinnerLastSpinTime.Value(), DateTime());
}

TEST_F(LuckyWheel, OnlyAWatchedAdBuysASpinInTheCooldown) {
  Open();
  Spin();
  Claim();
  const DateTime freeSpin = DataModel::LuckySpinnerLastSpinTime;
  Open();
  // A skipped ad earns nothing: no spin starts and the free spin stays locked.
  driver.Service("ads", R"({"auto": "skip"})");
  driver.Tap("AdSpinButton");
  driver.Wait(2);
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr("No video"));
  EXPECT_FALSE(Controller().wheel->IsTurning());
  EXPECT_FALSE(Controller().spinButton->interactable);

  driver.Service("ads", R"({"auto": "finish"})");
  Spin("AdSpinButton");
  Claim();
  EXPECT_EQ(DataModel::GoldCount, 140);
  // The bought spin must not restart the cooldown of the free one.
  EXPECT_EQ(DataModel::LuckySpinnerLastSpinTime.Value(), freeSpin);
  EXPECT_TRUE(Controller().countdownContainer->IsActive());
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("'extra_spin'")));
}

TEST_F(LuckyWheel, PaysExactlyOnceHoweverThePlayerLeaves) {
  SkipItTickets::Instance()->SetSkipItTicketCount(2);
  Open();
  driver.Tap("AdSpinButton");
  driver.Wait(1);
  // The wheel is closed one second into the spin, before the popup, and the prize still arrives.
  driver.Tap("LuckyWheel/CloseButton");
  driver.Wait(3);
  EXPECT_EQ(DataModel::GoldCount, 70);

  Open();
  Spin("AdSpinButton");
  driver.Press(Key::Back);
  driver.Wait(0.2f);
  EXPECT_EQ(DataModel::GoldCount, 140);

  Open();
  Spin();  // No stale popup is in the way.
  // Losing focus settles the prize under the open popup. The claim that follows must then add
  // nothing, so the balance stays at 210.
  driver.SetFocus(false);
  driver.Frame();
  EXPECT_EQ(DataModel::GoldCount, 210);
  driver.SetFocus(true);
  driver.Until("WheelReward/OkButton");
  Claim();
  EXPECT_EQ(DataModel::GoldCount, 210);
  EXPECT_FALSE(Controller().IsRunning());
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
}

TEST_F(LuckyWheel, ADoubleTapOnClaimDoesNotBuyTheSpinBeneathIt) {
  SkipItTickets::Instance()->SetSkipItTicketCount(3);
  Open();
  // The point lies on the ad button and on the popup's claim button alike. It has to be worked out
  // before the spin, while nothing covers the ad button.
  const Vec2 overBoth = AimAt("AdSpinButton").point - Vec2(100, 0);
  Spin("AdSpinButton");
  for (int taps = 0; taps < 2; ++taps) {
    driver.Tap(overBoth);
    driver.Wait(0.15f);
  }
  EXPECT_EQ(DataModel::GoldCount, 70);
  // One of the three tickets paid for the spin. A second tap falling through the closing popup
  // would have spent another.
  EXPECT_EQ(SkipItTickets::SkipItTicketCount(), 2);
  driver.Until("AdSpinButton", 0.2f);
}

TEST_F(LuckyWheel, EachKindOfRewardReachesItsOwnBalance) {
  // The loop runs one past the last kind on purpose, and each kind also gets a negative amount.
  // Neither an unknown kind nor a negative amount may change a balance.
  for (int type = 0; type <= kSpinnerRewardTypeCount; ++type) {
    for (const int amount : {type + 1, -5}) {
      Controller().payout.DeliverRewardWithFeedback({static_cast<SpinnerRewardType>(type), amount});
    }
  }
  EXPECT_THAT((std::vector<std::int64_t>{DataModel::GoldCount, DataModel::DiamondCount, DataModel::XP,
                                         SkipItTickets::SkipItTicketCount()}),
              ElementsAre(1, 2, 3, 4));
  // Kinds 4 to 7 pay 5 to 8 items. Kind 4 puts its 5 in slot 4 and kind 5 its 6 in slot 1, so
  // distinct amounts expose a swapped slot.
  EXPECT_EQ(Saved("OwnedGameItems").Dump(), "[7,6,8,0,5,0,0,0,0]");
}

TEST_F(LuckyWheel, APrizeOnAFullStockStopsAtTheLargestCount) {
  // One below the limit, a prize of 5 would overflow an int if it were simply added; the count has
  // to stop at INT_MAX.
  DataModel::OwnedGameItems.Set(static_cast<int>(GameItemType::Pepper), INT_MAX - 1);
  DataModel::GoldCount = INT_MAX - 1;
  Controller().payout.DeliverRewardWithFeedback({SpinnerRewardType::Spray, 5});
  Controller().payout.DeliverRewardWithFeedback({SpinnerRewardType::Coin, 5});
  EXPECT_EQ(DataModel::OwnedGameItems[static_cast<int>(GameItemType::Pepper)], INT_MAX);
  EXPECT_EQ(DataModel::GoldCount, INT_MAX);
}

TEST_F(LuckyWheel, OverridesShortenTheCooldownAndPreviewTheNextWheel) {
  // The fixture's table holds a single reward, so every wheel would look the same and a preview
  // could not be told from the first one.
  LuckySpinnerRemoteOverrides::TableJson.clear();
  LuckySpinnerRemoteOverrides::CooldownHours = 2;
  LuckySpinnerRemoteOverrides::ShowNextOnCooldown = true;
  Open();
  const auto first = Segments();
  Spin();
  Claim();
  EXPECT_EQ(Caption(), "02:00");
  Open();
  const auto preview = Segments();
  EXPECT_NE(preview, first);
  driver.AdvanceClock(2 * kHour);
  driver.Frame();
  EXPECT_TRUE(Controller().spinButton->interactable);
  // The wheel previewed during the cooldown must be the one that is spun next, not a fresh draw.
  EXPECT_EQ(Segments(), preview);
}

TEST_F(LuckyWheel, TheHomeButtonUnlocksByLevelAndItsBadgeWakesByItself) {
  DataModel::LuckySpinnerShowLevelIndex = 4;
  DataModel::LuckySpinnerLastSpinTime = QuorDateUtils::UtcNow().AddSeconds(2 - 24 * kHour);
  // The last spin was written directly, so the event is fired by hand to make the home button read
  // it again.
  LuckySpinnerController::SpinAvailabilityChanged.Fire();
  EXPECT_FALSE(Entry().button->interactable);
  ++DataModel::CurrentLevel;
  driver.Frame();
  EXPECT_TRUE(Entry().button->interactable);
  EXPECT_FALSE(Entry().badge.node->IsActive());
  // Two seconds were left of the cooldown. No event is fired this time, so the badge has to wake
  // on its own.
  driver.Wait(2.2f);
  EXPECT_TRUE(Entry().badge.node->IsActive());
}

TEST(LuckyWheelRestart, QuittingPaysTheShownRewardAndTheCooldownGoesOn) {
  const TemporaryFolder saves;
  const ProgramRun first = RunPlaytest(saves.Path(), R"(clock 2026-03-01T12:00:00Z
set CurrentLevel 3
home
tap WheelButton
wait 0.5
tap SpinButton
until WheelReward/OkButton
)");
  ASSERT_EQ(first.exitCode, 0) << first.log;
  const ProgramRun second = RunPlaytest(saves.Path(), R"(clock 2026-03-01T22:00:30Z
home
ui
get GoldCount
get DiamondCount
get XP
get OwnedSkipItCount
)");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  // Ten hours and about thirty seconds have passed, which leaves just under 14 hours, and the
  // caption rounds that up to 14:00.
  EXPECT_THAT(second.replies[2].Dump(), HasSubstr("14:00"));
  // The draw decides which balance the prize goes to, so the check asks that exactly one of them
  // is above zero. Replies without a value count as 0.
  const auto isPaid = [](const Record& reply) { return reply["value"].Int(0) > 0; };
  EXPECT_EQ(std::ranges::count_if(second.replies, isPaid), 1);
}

}  // namespace
}  // namespace kestrow::playtest
