/*
 * Drives AdManager against a fake ad service and checks who gets answered, when an ad may show and
 * what is reported. Typically a test calls Boot, moves the clock past the gap between
 * interstitials, makes a request through one of the two helpers and closes the ad, since an
 * interstitial that shows is answered after it closes. Choose scripts the service's behaviour in
 * JSON, and DataModel holds the saved level, switches and counters that the decisions depend on.
 * App open ads go through ColdStartAddOpen instead and are tested without Boot.
 */
#include "services/ads/ad_manager.h"

#include "core/events/quor_bus.h"
#include "services/ads/cold_start_add_open.h"
#include "services/analytics/ad_context.h"
#include "services/service_events.h"
#include "services/services_fixture.h"

namespace kestrow {
namespace {

class Ads : public ServicesFixture {
 protected:
  // Moves the device clock without running a frame, so it ages the interstitial gap but does not
  // count as watching an ad; RunSeconds does that.
  void Wait(double seconds) { DeviceClock().Advance(TimeSpan::FromSeconds(seconds)); }

  /// Makes a request, closes its ad if there is one, and checks that it was answered once.
  bool ShowsInterstitial(const InterstitialRequest& request = {}) {
    int answers = 0;
    AdManager::ShowIntersititial(request, [&] { ++answers; });
    RunFrames();
    const bool shown = Local().ads.OnScreen().has_value();
    // An ad on screen must still owe its answer, while a refusal must have been answered by now.
    // The flag is read before closing because the ad is gone afterwards.
    EXPECT_EQ(answers, shown ? 0 : 1);
    CloseAndSettle();
    EXPECT_EQ(answers, 1);
    return shown;
  }

  bool PaysAfterWatching(float seconds) {
    // Collects the answers in a list so that a second callback is caught by the size check; at(0)
    // throws if none came.
    std::vector<bool> answers;
    AdManager::ShowRewarded([&](const RewardedResponse& ad) { answers.push_back(ad.isRewardedCompleted); });
    RunSeconds(seconds);
    CloseAndSettle();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  void CloseAndSettle() {
    Local().ads.CloseAd();
    RunFrames(5);
  }
};

TEST_F(Ads, EveryRequestIsAnsweredExactlyOnce) {
  struct Case {
    const char* outcome;
    bool interstitialShows;
    bool rewardedPays;
  };
  for (const auto& [outcome, interstitialShows, rewardedPays] :
       {Case{"{}", true, true}, Case{R"({"click": true})", true, true},
        Case{R"({"auto": "skip"})", true, false}, Case{R"({"auto": "finish"})", true, true},
        Case{R"({"initialises": false})", false, false},
        Case{R"({"no_fill": ["interstitial"]})", false, true},
        Case{R"({"no_fill": ["rewarded"]})", true, false}, Case{R"({"display_error": -23})", false, false}}) {
    SCOPED_TRACE(outcome);
    Restart();
    Choose("ads", outcome);
    Boot();
    // The second round proves that a refused, skipped or failed ad leaves nothing behind that
    // blocks the next request.
    for (int round = 0; round < 2; ++round) {
      // Sixty seconds exceeds the longest gap tested here, 30, so spacing cannot explain a
      // refusal. It is needed in each round because a fully watched rewarded ad restarts the gap
      // too.
      Wait(60);
      EXPECT_EQ(ShowsInterstitial(), interstitialShows);
      EXPECT_EQ(PaysAfterWatching(3.1f), rewardedPays);
    }
  }
}

TEST_F(Ads, RequestsBeforeStartUpFailAtOnce) {
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_FALSE(PaysAfterWatching(0));
}

TEST_F(Ads, RequestsThatCollideAreEachAnsweredOnce) {
  Boot();
  Wait(60);
  std::string answers;
  // The name is captured by value because callback a runs after the loop variable is gone.
  for (const char name : {'a', 'b'}) AdManager::ShowIntersititial({}, [&, name] { answers += name; });
  AdManager::ShowRewarded([&](const RewardedResponse& ad) { answers += ad.isRewardedCompleted ? 'C' : 'c'; });
  RunFrames(5);
  AdManager::ShowIntersititial({}, [&] { answers += 'd'; });
  CloseAndSettle();
  // Ad a is on screen, so b and c are refused at once, c in lower case as unpaid. d is refused
  // later for the same reason, and a is answered last, when its ad closes.
  EXPECT_EQ(answers, "bcda");
}

TEST_F(Ads, AThrowingCallbackDoesNotStopTheNextAd) {
  Boot();
  expectedExceptions = 1;
  AdManager::ShowRewarded([](const RewardedResponse&) { throw std::runtime_error("the caller is gone"); });
  RunFrames(2);
  CloseAndSettle();
  EXPECT_TRUE(PaysAfterWatching(3.1f));
}

TEST_F(Ads, TheGapDependsOnTheLevelAndOnMissions) {
  struct Case {
    int level;
    bool isMission;
    int gap;
  };
  Boot();
  for (const auto& [level, isMission, gap] :
       {Case{0, false, 30}, Case{8, false, 30}, Case{9, false, 20}, Case{9, true, 15}}) {
    SCOPED_TRACE(gap);
    DataModel::CurrentLevel = level;
    // One second short of the gap is refused and the next second allowed, so a refusal does not
    // restart the count: at level 8, 29 fails and 29 + 1 = 30 passes. Each ad shown starts the gap
    // for the next case.
    Wait(gap - 1);
    EXPECT_FALSE(ShowsInterstitial({.isMission = isMission}));
    Wait(1);
    EXPECT_TRUE(ShowsInterstitial({.isMission = isMission}));
  }
  EXPECT_EQ(DataModel::WatchedInterstatialCount, 4);
}

TEST_F(Ads, OnlyARewardedAdWatchedToItsEndRestartsTheGap) {
  Boot();
  Wait(60);
  // The reward falls due between 2.9 and 3.1 seconds: the shorter watch leaves the interstitial
  // gap untouched, while the longer one pays and blocks the interstitial that follows.
  EXPECT_FALSE(PaysAfterWatching(2.9f));
  EXPECT_TRUE(ShowsInterstitial());
  Wait(60);
  EXPECT_TRUE(PaysAfterWatching(3.1f));
  EXPECT_FALSE(ShowsInterstitial());
}

TEST_F(Ads, SavedSwitchesDecideWhereInterstitialsShow) {
  Boot();
  const auto shows = [&](const InterstitialRequest& request) {
    Wait(60);
    return ShowsInterstitial(request);
  };
  EXPECT_FALSE(shows({.inLevelAds = true}));
  DataModel::InLevelAds = 1;
  // With this switch on, a plain request is refused and one marked fromButton passes.
  DataModel::OnNextLevelButtonClickInterstitialAd = true;
  EXPECT_TRUE(shows({.inLevelAds = true}));
  EXPECT_FALSE(shows({}));
  EXPECT_TRUE(shows({.fromButton = true}));
  EXPECT_THAT(Events().back(),
              StartsWith("AdComplete(context='next_level_button', reward='-', ad_type='interstitial'"));
  DataModel::AdsStartsFrom = 0;
  EXPECT_FALSE(shows({.fromButton = true}));
}

TEST_F(Ads, WithAdsOffOnlyRewardedOnesRun) {
  Boot();
  // A banner is refused at level 0 anyway, so the level is raised to make the removed ads the only
  // reason left.
  DataModel::CurrentLevel = 1;
  DataModel::IAPRemoveAdsPack = true;
  Wait(60);
  AdManager::ShowBanner();
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_FALSE(Local().ads.IsBannerVisible());
  EXPECT_TRUE(PaysAfterWatching(3.1f));
  EXPECT_THAT(Properties(), Contains("is_no_ads(value=true)"));
}

TEST_F(Ads, TicketsReplaceRewardedAds) {
  const FakeGame& game = LinkGame();
  Boot();
  DataModel::OwnedSkipItCount = 1;
  EXPECT_TRUE(PaysAfterWatching(0));
  // From here on the unlimited flag pays. The single ticket was spent by the first call, so the
  // used count and the notice stay at 1.
  DataModel::IsPurchasedUnlimitedSkipIt = true;
  EXPECT_TRUE(PaysAfterWatching(0));
  EXPECT_EQ(DataModel::OwnedSkipItCount, 0);
  EXPECT_EQ(DataModel::UsedSkipItCount, 1);
  EXPECT_EQ(DataModel::PressedRVCount, 0);
  EXPECT_EQ(game.skipNotices, 1);
  EXPECT_THAT(Calls("ads"), IsEmpty());
  // Subtracting one from INT_MIN would overflow; the count ends at 0 instead.
  DataModel::OwnedSkipItCount = INT_MIN;
  EXPECT_TRUE(PaysAfterWatching(0)) << "unlimited tickets pay whatever the count says";
  EXPECT_EQ(DataModel::OwnedSkipItCount, 0);
}

TEST_F(Ads, ARewardedAdIsReportedToEverySink) {
  LinkGame();
  Boot();
  // Four already watched makes this ad the fifth, which is what brings the watchedrewarded_5 event
  // below.
  DataModel::RVWatchedCount = 4;
  Time::SetScale(0.5f);
  // Has to be set before the ad runs, as it supplies context and reward in both events.
  report::AdContext(report::AdReason::GetDog);
  PaysAfterWatching(3.1f);

  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Calls("ads"),
              ElementsAre("show rewarded", "displayed rewarded", "revenue_paid rewarded",
                          "reward_received rewarded", "hidden rewarded", "load rewarded", "loaded rewarded"));
  const std::string context = "(context='get_items', reward='dog', ad_type='video', provider='House', ";
  const std::string unit = "ad_unit_id='house-rewarded', ad_impression_id=-1, duration=-1f)";
  EXPECT_THAT(Events(),
              ElementsAre("AdShow" + context + unit, "AdComplete" + context + "revenue=0.02f, " + unit));
  EXPECT_THAT(Calls("attribution", "event"),
              ElementsAre("ad_Rewarded_Show(ad_type='Rewarded_Show')", "watchedrewarded_5(watched='5')",
                          StartsWith("ad_Rewarded_Completion"), StartsWith("ad_Rewarded_Request")));
  EXPECT_THAT(Calls("attribution", "ad_revenue"), ElementsAre(HasSubstr("currency='USD', revenue=0.02d")));
  const std::string impression =
      "event ad_impression(ad_platform='AppLovin', ad_source='House', ad_unit_name='house-rewarded', "
      "ad_format='rewarded', value=0.02d, currency='USD')";
  EXPECT_THAT(Calls("app_analytics"), ElementsAre(impression));
  EXPECT_THAT(Calls("social"), ElementsAre(impression));
}

TEST_F(Ads, ClicksAndDisplayFailuresAreReported) {
  Choose("ads", R"({"click": true, "auto": "finish"})");
  Boot();
  report::AdContext(report::AdReason::SuccessNext);
  Wait(60);
  ShowsInterstitial();
  Choose("ads", R"({"display_error": -23})");
  Wait(60);
  ShowsInterstitial();
  const std::string context =
      "(context='success_next', reward='coin', ad_type='interstitial', provider='House', ";
  const std::string paid =
      "revenue=0.01f, ad_unit_id='house-interstitial', ad_impression_id=-1, duration=-1f)";
  // The failed display yields AdFail with the service's code and no AdShow; the first ad carries
  // its revenue in the click as well as in the completion.
  EXPECT_THAT(Events(),
              ElementsAre(StartsWith("AdShow" + context), "AdClick" + context + paid,
                          "AdComplete" + context + paid, "AdFail" + context + "duration=-1f, reason=-23)"));
}

TEST_F(Ads, TheInterstitialFunnelRepeatsItsSteps) {
  const auto count = [&](const std::string& step) {
    return std::ranges::count(Calls("attribution", "event"), "ad_" + step + "(ad_type='" + step + "')");
  };
  Boot();
  Wait(60);
  ShowsInterstitial();
  EXPECT_EQ(count("Interstitial_Show"), 2);
  EXPECT_EQ(count("Interstitial_Completion"), 1);

  Choose("ads", R"({"no_fill": ["interstitial"]})");
  Wait(60);
  // Earlier calls are cleared so that the counts below cover the coming request alone.
  Forget();
  ShowsInterstitial();
  EXPECT_EQ(count("Interstitial_Request"), 3);
  EXPECT_EQ(Calls("ads", "load").size(), 2u);
}

TEST_F(Ads, EveryThirdFailedLoadAsksAgainAndFillComesBack) {
  Boot();
  Choose("ads", R"({"no_fill": ["rewarded"]})");
  RunSeconds(3);
  // The exact list holds no load call: after two failures the manager has not asked again. Two
  // more seconds bring one load.
  EXPECT_THAT(Calls("ads"), ElementsAre("load_failed rewarded", "load_failed rewarded"));
  RunSeconds(2);
  EXPECT_THAT(Calls("ads", "load"), ElementsAre("rewarded"));
  Choose("ads", R"({"no_fill": []})");
  RunSeconds(2);
  EXPECT_TRUE(PaysAfterWatching(3.1f));
}

TEST_F(Ads, TheBannerWaitsForTheSecondLevelAndPaysOncePerShow) {
  Choose("device", R"({"width_dp": 600})");
  Boot();
  EXPECT_EQ(AdManager::GetBannerLayout().width, 728);
  const auto visibleAfter = [&](void (*call)()) {
    call();
    RunFrames();
    return Local().ads.IsBannerVisible();
  };
  EXPECT_FALSE(visibleAfter(AdManager::ShowBanner));
  DataModel::CurrentLevel = 1;
  EXPECT_TRUE(visibleAfter(AdManager::ShowBanner));
  EXPECT_TRUE(visibleAfter(AdManager::RepositionBanner));
  EXPECT_FALSE(visibleAfter(AdManager::HideBanner));
  EXPECT_FALSE(visibleAfter(AdManager::RepositionBanner));
  // Repositioning a visible banner counts no further view, and repositioning a hidden one does not
  // bring it back.
  EXPECT_EQ(DataModel::RVWatchedCount, 1);
  EXPECT_THAT(Events(),
              ElementsAre(StartsWith("AdComplete(context='in_level', reward='-', ad_type='banner'")));
}

TEST_F(Ads, AConsentChangeReloadsEverythingAndRevokesWithoutAForm) {
  for (const std::string form : {"succeeds", "errors", "unsupported"}) {
    SCOPED_TRACE(form);
    Restart();
    // The raw string stops after the value's opening quote, so the closing quote and brace follow
    // as an ordinary literal, giving {"consent_form": "succeeds"} in the first pass.
    Choose("ads", R"({"consent_form": ")" + form + "\"}");
    Boot();
    QuorBus::Publish(AdBusEvents::REVOKE_AD_CONSENT);
    RunFrames(2);
    // Only a form that opens leaves the choice to the player; after an error or without support,
    // consent becomes false even though AnswerConsentForm(true) is called.
    EXPECT_EQ(Local().ads.IsConsentFormOpen(), form == "succeeds");
    Local().ads.AnswerConsentForm(true);
    RunSeconds(1);
    EXPECT_EQ(Local().ads.UserConsent() == false, form != "succeeds");
    EXPECT_THAT(Calls("ads", "load"), ElementsAre("interstitial", "rewarded"));
    // The banner is still gone after one second and returns without a ShowBanner call within the
    // next 1.2.
    EXPECT_FALSE(Local().ads.IsBannerVisible());
    RunSeconds(1.2f);
    EXPECT_TRUE(Local().ads.IsBannerVisible());
  }
}

TEST_F(Ads, AnAppOpenAdShowsOnlyOnRequestOnlyFreshAndOnlyOnce) {
  ColdStartAddOpen& appOpen = ColdStartAddOpen::Instance();
  const auto shows = [&] {
    appOpen.ShowAdIfAvailable();
    RunFrames(2);
    const bool shown = Local().ads.OnScreen().has_value();
    CloseAndSettle();
    return shown;
  };
  RunFrames(10);
  EXPECT_THAT(Calls("ads", "show"), IsEmpty());
  // Just over an hour makes the loaded ad stale. The first call refuses it, the second finds a
  // fresh one, and the third shows nothing because one has been shown already.
  Wait(3601);
  EXPECT_FALSE(shows());
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace kestrow
