/*
 * Tests what the success, fail and chase panels pay, save and start, above all that a reward is
 * paid once however the player leaves the panel. The tests repeat this with double presses, ads
 * that are skipped or fail, a lost focus, a quit and a kill during saving. Unless a test changes
 * them, a full success is worth 150 gold, 10 XP and 1 diamond, and the expected balances are built
 * from these. Balances add up over the rounds of a test, so later numbers include the earlier
 * payments.
 */
#include "core/persistence/schema.h"
#include "engine/ui/rect_transform.h"
#include "play/end_panels_fixture.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/level.h"
#include "support/game/kill_points.h"

namespace kestrow::playtest {
namespace {

// Marks the open level as one that can go on as a chase on foot, and counts how often it is told
// to.
struct FootChase final : Component, IFootChase {
  void OnLevelContinue() override { ++continued; }
  int continued = 0;
};

TEST_F(EndPanelsTest, NextPaysAndCountsOnce) {
  Win();
  // The Earned labels appear only for a share below the whole.
  EXPECT_THAT(Shown("Earned"), IsEmpty());
  HammerSuccess({"NextButton", "MultiplyButton"});
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  // One event for each of gold, XP and diamonds. Six would mean that the second press was reported
  // as well.
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("level_success_ui")).Times(3));
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  driver.Home();
  EXPECT_EQ(MainPageManager::Instance()->goldTxt->Text(), "150");
}

TEST_F(EndPanelsTest, NextPaysOnceAfterItsInterstitialWhetherThatShowsOrFails) {
  driver.Set("OnNextLevelButtonClickInterstitialAd", "true");
  // "null" lets the interstitial show and "-1" makes it fail. Next must pay the same either way.
  for (int round = 1; const char* error : {"null", "-1"}) {
    Win();
    // An hour passes, so that a pause kept between interstitials cannot hold this one back.
    driver.AdvanceClock(3600);
    driver.Service("ads", fmt::format(R"({{"display_error": {}}})", error));
    calls.Forget();
    HammerSuccess({"NextButton", "MultiplyButton"});
    EXPECT_THAT(calls.Lines("ads"), Contains("show interstitial").Times(1));
    // The macro evaluates its arguments once, so round goes up by one here: 150 is expected first,
    // then 300.
    EXPECT_EQ(Saved("GoldCount").Int(), 150 * round++);
    OpenLevel();
  }
}

TEST_F(EndPanelsTest, RewardsScaleWithTheSuccessAndRoundHalfToEven) {
  Win(0.5f);
  EXPECT_THAT(Shown("RewardAmount"), ElementsAre("150", "10", "1", "50"));
  // Half of one diamond is 0.5 and rounds to the even 0. With a share of 1.5 below, 1.5 rounds to
  // the even 2.
  EXPECT_THAT(Shown("Earned"), ElementsAre("75", "5", "0", "25"));
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(75, 5, 0));

  OpenLevel();
  Win(1.5f);
  // Above a full success the amounts themselves grow, 150 to 225, and no separate Earned labels
  // are shown.
  EXPECT_THAT(Shown("RewardAmount"), ElementsAre("225", "15", "2", "75"));
  EXPECT_THAT(Shown("Earned"), IsEmpty());
  HammerSuccess({"NextButton"});
  // Both rounds together: 75 + 225 gold, 5 + 15 XP and 0 + 2 diamonds.
  EXPECT_THAT(Balances(), ElementsAre(300, 20, 2));

  OpenLevel();
  Win(0);
  EXPECT_TRUE(MainPageManager::Instance()->HomeButtonsActive()) << "no flyer will come to bring them back";
}

// The panel's mood follows the share, heading and all, and a video is offered only where there is something
// to multiply; without it, Next comes up under the rewards rather than below an empty gap.
TEST_F(EndPanelsTest, APoorShareIsNotCheeredAndNothingEarnedOffersNoVideo) {
  const SuccessPanelManager& panel = *Hub().successPanel;
  // Gives cheering, confetti, glum picture, glum heading and whether the video can be touched, in
  // that order.
  const auto mood = [&] {
    EXPECT_NE(panel.cheeringHeading->IsActive(), panel.glumHeading->IsActive()) << "one heading at a time";
    return std::tuple(panel.cheering->IsActive(), panel.confetti->IsActive(), panel.glum->IsActive(),
                      panel.glumHeading->IsActive(), CanTouch("SuccessPanel/MultiplyButton"));
  };
  const auto nextHeight = [&] {
    // Screen heights grow upwards, so a larger value means that Next stands higher.
    return RectOf(panel.buttonContent->Named("NextButton")).ScreenRect().Center().y;
  };
  Win(0);
  EXPECT_EQ(mood(), std::tuple(false, false, true, true, false));
  const float aloneAt = nextHeight();
  HammerSuccess({"NextButton"});

  OpenLevel();
  Win(0.4f);
  EXPECT_EQ(mood(), std::tuple(false, false, true, true, true)) << "a poor share still earns a little";
  EXPECT_GT(aloneAt, nextHeight() + 300) << "into the room of the video and its gauge";
  HammerSuccess({"NextButton"});

  OpenLevel();
  // The first cheerful share tried: 0.4 is still glum and 0.5 is not, so the border itself counts
  // as good.
  Win(0.5f);
  EXPECT_EQ(mood(), std::tuple(true, true, false, false, true));
}

TEST_F(EndPanelsTest, BoostsApplyEitherWayButDoubleXpOnlyOnNext) {
  features->boost = 2;
  driver.Set("DoubleExpPurchased", "true");
  Win();
  HammerSuccess({"NextButton"});
  // Gold is 150 x 2. XP is 10 x 2 for the boost and x 2 again for the purchase. Diamonds are not
  // boosted.
  EXPECT_THAT(Balances(), ElementsAre(300, 40, 1));

  OpenLevel();
  Win();
  AwaitArrowOn(5);
  // The offer shows 150 x 5 without the boost, though 1500 is paid.
  EXPECT_THAT(Shown("GoldOffer"), ElementsAre("750"));
  HammerSuccess({"MultiplyButton", "NextButton"});
  // The video pays 150 x 5 x 2 gold and 10 x 5 x 2 XP. With the purchase counted too, XP would
  // rise by 200.
  EXPECT_THAT(Balances(), ElementsAre(300 + 1500, 40 + 100, 1 + 5));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 2);
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("multiply_x5")));
}

TEST_F(EndPanelsTest, APaymentIsSavedWholeWhereverAKillFallsInIt) {
  Win();
  // Looks at the save as a kill at each write would leave it: the three balances must have changed
  // together or not at all.
  const KillPoints next = KillAtEachWrite(Platform::Current().store, [&] { HammerSuccess({"NextButton"}); });
  EXPECT_TRUE(next.FindWholeOrNone({"GoldCount", "XP", "DiamondCount"}));
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));

  OpenLevel();
  // With a ticket in hand the multiplied reward needs no ad.
  driver.Set("OwnedSkipItCount", "2");
  Win();
  AwaitArrowOn(2);
  // The tickets are in the same group as the balances, so a kill cannot use up a ticket without
  // the reward, or pay and leave the ticket.
  ExpectWholeAtEveryKill({"OwnedSkipItCount", "UsedSkipItCount", "GoldCount", "XP", "DiamondCount"},
                         [&] { HammerSuccess({"MultiplyButton"}); });
  EXPECT_THAT(Balances(), ElementsAre(450, 30, 3)) << "the video's two times paid by a ticket";
}

TEST_F(EndPanelsTest, AGameKilledOnThePanelPaysTheLevelAsItStartsAgainAndOnlyOnce) {
  // Winning passes the level and notes the reward as owed in one piece. If only the level were
  // saved, a kill would lose the reward.
  ExpectWholeAtEveryKill({"CurrentLevel", "OwedLevelReward"}, [&] { Win(); });
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0)) << "nothing paid before Next";

  // A kill leaves the save's files as they are this moment, the panel open.
  const TemporaryFolder killed;
  std::filesystem::copy(saves.Path(), killed.Path(), std::filesystem::copy_options::recursive);
  // The first start pays what is owed and clears it. The second must find the same balances, which
  // shows that it did not pay again.
  for (const int start : {1, 2}) {
    const ProgramRun run = RunPlaytest(killed.Path(),
                                       "home\nget GoldCount\nget XP\nget DiamondCount\nget CurrentLevel\n"
                                       "get OwedLevelReward\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // Reply 0 belongs to "home", so the values asked for begin at 1.
    EXPECT_EQ(run.replies[1]["value"].Int(), 150) << "start " << start;
    EXPECT_EQ(run.replies[2]["value"].Int(), 10) << "start " << start;
    EXPECT_EQ(run.replies[3]["value"].Int(), 1) << "start " << start;
    EXPECT_EQ(run.replies[4]["value"].Int(), kLevel + 1) << "start " << start;
    EXPECT_EQ(run.replies[5]["value"].Dump(), "[0,0,0]") << "start " << start;
  }
}

TEST_F(EndPanelsTest, LeavingTheGameOnThePanelPaysWhatNextWouldAndOnlyTheRestLater) {
  features->boost = 2;
  driver.Set("DoubleExpPurchased", "true");
  Win();
  driver.SetFocus(false);
  EXPECT_THAT(Balances(), ElementsAre(300, 40, 1)) << "what a kill in the background keeps";
  // Losing the focus again, and then pressing Next, must add nothing to what the first loss paid.
  driver.SetFocus(false);
  driver.SetFocus(true);
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(300, 40, 1));

  OpenLevel();
  Win();
  driver.SetFocus(false);
  driver.SetFocus(true);
  AwaitArrowOn(5);
  HammerSuccess({"MultiplyButton"});
  // Leaving had already paid 300, 40 and 1, so the video adds only what is missing: 1200 gold, 60
  // XP and 4 diamonds.
  EXPECT_THAT(Balances(), ElementsAre(300 + 1500, 40 + 100, 1 + 5)) << "the video's five times, not six";

  OpenLevel();
  Win();
  // Forgets the events of the earlier rounds, so the three counted below come from the quit.
  calls.Forget();
  driver.Quit();
  EXPECT_THAT(Balances(), ElementsAre(300 + 1500 + 300, 40 + 100 + 40, 1 + 5 + 1));
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("level_success_ui")).Times(3))
      << "what the quit paid, reported as Next would";
}

TEST_F(EndPanelsTest, APassedLevelIsPaidOnLeavingTheGameBeforeItsPanelOpensAndOnlyOnce) {
  // A main level is passed before its interstitial, and the panel comes when that closes.
  EndAds("off");
  driver.AdvanceClock(3600);
  Hub().ShowSuccessPanel(1, 0);
  // With ads "off" the interstitial stays open until EndAds("finish"), which holds the game
  // between the passed level and its panel.
  ASSERT_TRUE(
      driver.WaitFor([&] { return std::ranges::count(calls.Lines("ads"), "show interstitial") > 0; }, 2));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  driver.SetFocus(false);
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));
  driver.SetFocus(true);
  EndAds("finish");
  Await("SuccessPanel/NextButton");
  // The panel opens as usual after the early payment, but its Next has nothing left to pay.
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));

  // A side game's mission moves on when it ends, before its panel's delay.
  OpenLevel();
  // The last argument delays the panel by two seconds, and the focus is lost before they are over.
  Hub().ShowOperationSuccessPanel(false, 1, 2);
  driver.SetFocus(false);
  EXPECT_THAT(Balances(), ElementsAre(300, 20, 2));
  driver.SetFocus(true);
  Await("SuccessPanel/NextButton");
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(300, 20, 2));

  OpenLevel();
  EndAds("off");
  driver.AdvanceClock(3600);
  Hub().ShowSuccessPanel(1, 0);
  // The side game did not move the main levels on, so this second main win makes it kLevel + 2.
  ASSERT_TRUE(driver.WaitFor([&] { return Saved("CurrentLevel").Int() == kLevel + 2; }, 2));
  // Quits with the interstitial still open, so neither the panel nor its Next is there to pay.
  driver.Quit();
  EXPECT_THAT(Balances(), ElementsAre(450, 30, 3));
}

TEST_F(EndPanelsTest, AHugeRewardTimesTheVideoStopsAtTheLargestBalance) {
  for (const char* reward : {"SuccessGoldReward", "SuccessDiamondReward", "SuccessXPReward"}) {
    // Twice 1,500,000,000 is 3,000,000,000, more than an int can hold. The balance must stop at
    // 2,147,483,647 instead of wrapping round to a negative one.
    driver.Set(reward, "1500000000");
  }
  Hub().ShowSuccessPanel(1, 0);  // Its ten digits are wider than the labels.
  // Waits by itself because Win would also run the tidy screen check, which such long numbers
  // cannot pass.
  driver.Until("SuccessPanel/NextButton", 5);
  AwaitArrowOn(2);
  HammerSuccess({"MultiplyButton"});
  const int most = std::numeric_limits<int>::max();
  EXPECT_THAT(Balances(), ElementsAre(most, most, most));
}

TEST_F(EndPanelsTest, ASkippedVideoPaysNothingAndLeavesTheOfferWhereItStopped) {
  Win();
  EndAds("skip");
  AwaitArrowOn(3);
  // Next is pressed while the video is being asked for and must not count, or the base reward
  // would be paid.
  HammerSuccess({"MultiplyButton", "NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(738)));

  driver.Set("OwnedSkipItCount", "2");
  // There is no wait for the arrow this time: 450 is 150 x 3, so the offer has stayed at the three
  // where the skipped video left it.
  HammerSuccess({"MultiplyButton"});
  EXPECT_THAT(Balances(), ElementsAre(450, 30, 3));
  // Two presses of Multiply use one ticket, not two.
  EXPECT_EQ(Saved("OwnedSkipItCount").Int(), 1);
}

TEST_F(EndPanelsTest, AnAdThatCannotShowPaysNothingAndTheButtonsStayLive) {
  // A video that shows would be watched to its end, so a missing reward can only come from the
  // failure set in the loop.
  EndAds("finish");
  for (int round = 1; const char* failure : {R"({"display_error": 3})", R"({"no_fill": ["rewarded"]})"}) {
    SCOPED_TRACE(failure);
    driver.Service("ads", failure);
    Win();
    HammerSuccess({"MultiplyButton", "MultiplyButton"});
    // Only the rounds before this one have paid: 0 in the first, 150 gold in the second.
    EXPECT_THAT(Balances(), ElementsAre(150 * (round - 1), 10 * (round - 1), round - 1));
    EXPECT_THAT(Shown("Message"), Contains(Localizator::Localize(738)));
    HammerSuccess({"NextButton", "NextButton"});
    EXPECT_THAT(Balances(), ElementsAre(150 * round, 10 * round, round));

    driver.Home();
    EnterLevel();
    Lose();
    HammerFail({"ReplayButton", "ReplayButton"});
    // Each round enters two levels, one to win and one to lose. A Replay without its ad must not
    // add a third.
    EXPECT_EQ(LevelStarts(), 2 * round);
    HammerFail({"ContinueButton", "ReplayButton"});
    EXPECT_EQ(features->demotions, round);
    // Each round passes two levels, one by winning and one by Continue on the fail panel.
    EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 2 * round);
    EXPECT_THAT(Balances(), ElementsAre(150 * round, 10 * round, round));

    // Clears both failures before OpenLevel, which waits for a rewarded ad to be ready and would
    // time out without one.
    driver.Service("ads", R"({"display_error": null, "no_fill": []})");
    OpenLevel();
    ++round;
  }
}

TEST_F(EndPanelsTest, TheButtonsWaitForTheLeague) {
  ILeagueTable::current = features;
  Hub().ShowSuccessPanel(0.8f, 0);
  driver.Wait(3);
  // Calls the handler directly, since the button cannot be touched yet. Until the league is done
  // it must pay nothing.
  Hub().successPanel->OnNextButonClick();
  EXPECT_THAT(features->leagueRises, ElementsAre(0.8f));
  EXPECT_FALSE(CanTouch("NextButton"));
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));
  Hub().successPanel->OnLeaderboardComplete();
  driver.Until("NextButton", 1.5f);
}

TEST_F(EndPanelsTest, ASideGamesPanelsPayButLeaveTheMainLevelsAlone) {
  Hub().ShowOperationSuccessPanel(true, 1, 0);
  Await("NextButton");
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));

  OpenLevel();
  Hub().ShowOperationFailPanel(false, 0);
  Await("FailPanel/ContinueButton");
  EXPECT_THAT(Shown("NeutralHeadline"), IsEmpty());
  HammerFail({"ContinueButton"});
  // Continue passes a main level after a loss, but not a side game.
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel);
  // Counted over the won and the lost side game together.
  EXPECT_EQ(features->raceSteps, 1);
  EXPECT_EQ(features->demotions, 1);
}

TEST_F(EndPanelsTest, ContinueDemotesOnceAndPassesOnlyAMainLevel) {
  Lose();
  EXPECT_THAT(Shown("TargetRankName"), ElementsAre(Localizator::Localize(1550)));
  HammerFail({"ContinueButton", "ReplayButton"});
  // Three presses give one answer, that of the first button.
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  EXPECT_EQ(features->demotions, 1);
  EXPECT_EQ(features->raceSteps, 0);
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  // An empty obstacle means that nothing is left lying over Play.
  EXPECT_EQ(AimAt("PlayButton").obstacle, "");
  EXPECT_TRUE(Hub().failPanel->roadmap->Child(0).IsActive());

  OpenLevel();
  Lose(false);
  HammerFail({"ContinueButton"});
  // Still the level reached by the first loss. Losing a side game adds a demotion and a race step
  // instead.
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  EXPECT_EQ(features->demotions, 2);
  EXPECT_EQ(features->raceSteps, 1);
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));
}

TEST_F(EndPanelsTest, AtTheMostLevelsASaveCountsPassingPlaysTheLevelAgainAndTheSaveStillLoads) {
  // Starts at the ceiling, where one more would be out of range. Next and Continue each pass a
  // level, so both are tried.
  DataModel::CurrentLevel = DataModel::kMostLevels;
  Win();
  HammerSuccess({"NextButton"});
  EXPECT_EQ(Saved("CurrentLevel").Int(), DataModel::kMostLevels);
  OpenLevel();
  Lose();
  HammerFail({"ContinueButton"});
  EXPECT_EQ(Saved("CurrentLevel").Int(), DataModel::kMostLevels);
  EXPECT_NO_THROW(Schema::VerifyAll()) << "the next start would refuse the save";
}

// At the first rank nothing can be lost: no demotion is shown, and Replay does not offer to keep the rank.
TEST_F(EndPanelsTest, AtTheFirstRankTheFailPanelThreatensNoDemotion) {
  for (const bool first : {false, true}) {
    // The fail panel compares the current rank with the lower one. The same id for both, 1549,
    // means that there is no rank below.
    features->lowerRank = first ? 1549 : 1550;
    Lose();
    const FailPanelManager& panel = *Hub().failPanel;
    EXPECT_EQ(panel.rankPreview->IsActive(), !first);
    EXPECT_EQ(panel.keepRankCaption->IsActive(), !first);
    HammerFail({"ContinueButton"});
    OpenLevel();
  }
}

TEST_F(EndPanelsTest, ContinueTakesATapWhileItIsStillPoppingIn) {
  // Lose is not used here, because its extra second would let the buttons finish popping in.
  Hub().ShowFailPanel(0, true, [this](bool replay) { answers.push_back(replay); });
  ASSERT_TRUE(driver.WaitFor([] { return CanTouch("FailPanel/ContinueButton"); }, 3));
  // Proves that the tap comes during the animation, so the test cannot pass merely by being late.
  EXPECT_LT(Hub().failPanel->GetNode().Named("Buttons").LocalScale().x, 0.9f);
  driver.Tap("FailPanel/ContinueButton");
  Settle();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(EndPanelsTest, AnIntroThatTheLevelEndedInTheMiddleOfLeavesThePanelFree) {
  CaptainController& captain = *CaptainController::Instance();
  // Two messages, so that ending the level must drop the waiting one as well as the one being
  // spoken.
  captain.SendCaptainMessage({.localID = 1549});
  captain.SendCaptainMessage({.localID = 1550});
  driver.Wait(0.5f);
  ASSERT_TRUE(CaptainController::IsSpeaking());
  Lose();
  EXPECT_FALSE(CaptainController::IsSpeaking());
  HammerFail({"ContinueButton"});
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(EndPanelsTest, ReplayLoadsTheLevelOnceAndOnlyForAWatchedAd) {
  Lose();
  EndAds("skip");
  HammerFail({"ReplayButton", "ContinueButton"});
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(738)));
  // Only the start made by the fixture: a skipped video does not load the level again.
  EXPECT_EQ(LevelStarts(), 1);

  EndAds("finish");
  HammerFail({"ReplayButton", "ContinueButton"});
  // Both answers are replays, so the Continue pressed alongside never got through.
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(LevelStarts(), 2);
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel);
  EXPECT_EQ(features->demotions, 0);
  EXPECT_FALSE(CanTouch("PlayButton"));

  Win();
  HammerSuccess({"NextButton"});
  driver.Home();
  // The replayed level pays like any other, and the loss before it has left nothing to pay.
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));
}

TEST_F(EndPanelsTest, AHeadlineLastsForOneLevelAndAMissingOneIsNeutral) {
  // Goes through all headline ids, because a level shows only one of them and an empty text could
  // go unnoticed.
  for (const auto& [kind, ids] : Hub().failPanel->headlineIds) {
    for (const int id : ids) EXPECT_NE(Localizator::Localize(id), "") << id;
  }
  Hub().SetNewspaperTitle(FailNewsTitle::Tank);
  Lose();
  EXPECT_THAT(Shown("Headline"), ElementsAre(testing::AnyOf(HasSubstr("TANK"), HasSubstr("TONNES"))));
  // A text given with the kind goes before that kind's own headlines, and it replaces the one on a
  // panel already open.
  Hub().SetNewspaperTitle(FailNewsTitle::Weapon, "EXTRA!");
  EXPECT_THAT(Shown("Headline"), ElementsAre("EXTRA!"));
  EXPECT_THAT(Shown("NeutralHeadline"), IsEmpty());
  HammerFail({"ReplayButton"});

  // No title was set since the replay, so the one of the last level must not come back.
  Lose();
  EXPECT_THAT(Shown("NeutralHeadline"), Not(IsEmpty()));
  Hub().SetNewspaperTitle(FailNewsTitle::Hijacker);
  EXPECT_THAT(Shown("Headline"),
              ElementsAre(testing::AnyOf(HasSubstr("HIJACKER"), HasSubstr("PLANE GOES DOWN"),
                                         HasSubstr("WRONG THING"))));
}

TEST_F(EndPanelsTest, TheChaseOffersFirstButtonGoesOnFootOrByCar) {
  // Added to the open level, where the chase on foot finds it and tells it to go on.
  const FootChase& street = Levels().GetCurrentLevel()->Add<FootChase>();
  Hub().RequestEndGame(true);
  Await("ChaseButton");
  driver.Tap("ChaseButton");
  EXPECT_EQ(street.continued, 1);
  // -1 stands for no chase level: on foot the player stays in the same scene.
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);
  EXPECT_FALSE(CanTouch("ChaseButton"));

  Hub().RequestEndGame(false);
  Await("ChaseButton");
  driver.Tap("ChaseButton");
  Settle();
  EXPECT_TRUE(IsInChase());
  // By car the chase is a level of its own, with index 0. The tank below gets index 1.
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 0);
  EXPECT_FALSE(Saved("EnteredChaseLevel").Bool());
}

TEST_F(EndPanelsTest, TheTankCostsOneAdOrOneTicket) {
  Hub().RequestEndGame(true);
  Await("TankButton");
  EndAds("skip");
  // Chase is pressed while the tank's ad is being asked for. The index of -1 below shows that
  // neither choice went through.
  Hammer(*Hub().endGameSelection->panel, {"TankButton", "ChaseButton"});
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(746)));
  EXPECT_TRUE(Saved("EnteredChaseLevel").Bool());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);

  driver.Set("OwnedSkipItCount", "1");
  // The panel is still open after the skipped ad, and the same button now takes the ticket.
  driver.Tap("TankButton");
  Settle();
  EXPECT_TRUE(IsInChase());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 1);
  EXPECT_EQ(Saved("OwnedSkipItCount").Int(), 0);
  // The fixture's level and one chase. The skipped ad started nothing.
  EXPECT_EQ(LevelStarts(), 2);
}

}  // namespace
}  // namespace kestrow::playtest
