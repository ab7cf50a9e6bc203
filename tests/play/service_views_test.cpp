/*
 * Drives the local services for ads, prompts, notifications and billboards, and checks both the
 * screens they put up and the calls they log. The fixture launches the game and loads an empty
 * scene; ShowAd and Await then bring a screen up and check that the game is suspended under it.
 * The last test does without the fixture: it feeds commands to the playtest program and reads its
 * replies.
 */
#include "core/localization/localizator.h"
#include "engine/scene/scenes.h"
#include "minigames/common/billboard.h"
#include "platform/local/local_services.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

/// The services and their views, over a scene with nothing in it.
class ServiceViewsTest : public PlayFixture {
 protected:
  ServiceViewsTest() {
    Scenes::Register("Bare", [](Scene&) {});
    Scenes::Load("Bare", LoadMode::Alone);
    driver.Frame();
    Localizator::InitializeLocalizator();
    local.ads.Initialize();
  }

  void ShowAd(AdFormat format) {
    local.ads.Load(format, "unit");
    ASSERT_TRUE(driver.WaitFor([&] { return local.ads.IsReady(format); }, 1));
    // Forgets the calls made by loading, so the lists compared later begin with the show.
    calls.Forget();
    local.ads.Show(format, "unit");
    Await("AdCard");
  }

  void Await(const std::string& screen) {
    driver.Until(screen + "/DismissButton", 1);
    driver.Wait(0.4f);
    EXPECT_TRUE(Scenes::IsGameSuspended());
    ExpectTidyScreen();
  }

  void ExpectGameResumes() {
    driver.Frame();
    EXPECT_FALSE(Scenes::IsGameSuspended());
  }

  Driver& driver = Launch();
  // Members are initialised in the order they are declared, so Launch has run before the
  // platform's services are looked up.
  LocalServices& local = *Platform::Current().local;
};

TEST_F(ServiceViewsTest, ARewardedAdPaysOnlyThoseWhoSitThroughIt) {
  ShowAd(AdFormat::Rewarded);
  EXPECT_FALSE(CanTouch("CollectButton"));
  // Back closes the ad before its reward is due: the revenue is logged all the same, but
  // reward_received is missing. The second round waits for the button, and its reward comes before
  // the hiding.
  driver.Press(Key::Back);
  ExpectGameResumes();
  EXPECT_THAT(calls.Lines("ads"),
              ElementsAre("show rewarded", "displayed rewarded", "revenue_paid rewarded", "hidden rewarded"));

  ShowAd(AdFormat::Rewarded);
  driver.Until("CollectButton", 3);
  driver.Tap("CollectButton");
  ExpectGameResumes();
  EXPECT_THAT(calls.Lines("ads"), ElementsAre("show rewarded", "displayed rewarded", "revenue_paid rewarded",
                                              "reward_received rewarded", "hidden rewarded"));
}

TEST_F(ServiceViewsTest, ScreensThatAreDueTogetherComeOneAfterAnother) {
  bool answered = false;
  // These are requested in the reverse of the order in which they must appear, so serving them
  // first come, first served would fail. The ad then comes in front of the consent form, which
  // must return once the ad is gone.
  local.ads.ShowDebugger();
  local.ratePrompt.Request();
  local.notifications.RequestPermission(Notifications::kAlert, false, [&] { answered = true; });
  local.ads.ShowConsentForm([](const auto&) {});
  Await("ConsentForm");
  ShowAd(AdFormat::Interstitial);
  driver.Tap("ContinueButton");

  Await("ConsentForm");
  driver.Tap("AgreeButton");
  EXPECT_EQ(local.ads.UserConsent(), true);

  Await("PermissionPrompt");
  driver.Tap("AllowButton");

  Await("RatePrompt");
  EXPECT_TRUE(answered && local.notifications.IsAuthorized());
  EXPECT_FALSE(CanTouch("SendButton"));
  driver.Tap("Star4");
  driver.Tap("SendButton");
  EXPECT_THAT(calls.Lines("rate_prompt"), ElementsAre("answer(stars=4)"));

  Await("AdDebugger");
  driver.Tap("DismissButton");
  ExpectGameResumes();
}

TEST_F(ServiceViewsTest, TheBannerComesAndGoesAndReportsClicks) {
  local.ads.CreateBanner("unit", kClear, 320);
  local.ads.ShowBanner();
  driver.Until("BannerAd", 1);
  driver.Tap("BannerAd");
  local.ads.HideBanner();
  driver.Frame();
  EXPECT_THAT(calls.Names("ads", "clicked"), ElementsAre("banner"));
  EXPECT_FALSE(CanTouch("BannerAd"));
}

TEST_F(ServiceViewsTest, ABillboardGetsItsPosterWhileTheServiceRuns) {
  Node& street = Scenes::Open("Street").AddRoot("Street");
  local.billboards.Init();
  AddBillboard(street, {});
  driver.Wait(0.1f);
  EXPECT_NE(street.FindNamed("Slogan"), nullptr);
}

TEST(PlaytestProgram, ChoosesOutcomesAndListsEvents) {
  const TemporaryFolder saves;
  const ProgramRun run = RunPlaytest(saves.Path(), R"(service ads {"no_fil": []}
service device {"version": "9.9"}
remote ABTestGroup "B"
wait 3
events analytics
events analytics
)");
  // There is one reply for each command, in order. The first fails over no_fil, yet the rest still
  // run. Reply 4 lists the analytics events without those of the ads, and listing uses them up, so
  // reply 5 is empty.
  ASSERT_EQ(run.replies.size(), 6u) << run.log;
  EXPECT_THAT(run.replies[0]["error"].Text(), HasSubstr("no_fil"));
  const std::string events = run.replies[4]["events"].Dump();
  EXPECT_THAT(events, HasSubstr(R"("name":"first_app_version","params":{"value":"9.9"},"types":["text"])"));
  EXPECT_THAT(events, HasSubstr(R"("name":"ab_test_group","params":{"value":"B"})"));
  EXPECT_THAT(events, testing::Not(HasSubstr(R"("service":"ads")")));
  EXPECT_EQ(run.replies[5]["events"].Dump(), "[]");
}

}  // namespace
}  // namespace kestrow::playtest
