#include "core/localization/localizator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"
#include "play/shell_fixture.h"
#include "shell/end_panels/end_panel_views.h"
#include "shell/end_panels/multiply_managers.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/boosts.h"
#include "shell/needs/league.h"
#include "shell/needs/race.h"
#include "shell/needs/ranks.h"

namespace kestrow::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kLevel = 7;

struct FootChase final : Component, IFootChase {
  void OnLevelContinue() override { ++continued; }
  int continued = 0;
};

/// Takes the place of the features, so that only the panels move the balances.
class Features final : public Component, public IRanks, public IRace, public IBoosts, public ILeagueTable {
 public:
  int boost = 1;
  int demotions = 0;
  int raceSteps = 0;
  std::vector<float> leagueRises;

  RankLook CurrentRankLook() const override { return {.localID = 1549}; }
  RankLook OldRankLook() const override { return {.localID = 1550}; }
  void SetRankXPs(const std::vector<int>&) override {}
  void SetRankIndex() override {}
  void GiveRankGifts(bool) override {}
  void ReduceRank() override { ++demotions; }
  void Init() override {}
  void IncreaseCurrentCount() override { ++raceSteps; }
  bool ShowStarterPanel() override { return false; }
  void HideStarterPanel() override {}
  int CoinMultiplier() const override { return boost; }
  int ExpMultiplier() const override { return boost; }
  void OnLevelEnded(bool) override {}
  void Init(bool, float percentage) override { leagueRises.push_back(percentage); }
};

class EndPanelsTest : public ShellFixture {
 protected:
  EndPanelsTest() {
    driver.Remote("roadmap_level_arrange", R"("13")");  // One that the captain has nothing to say about.
    driver.Service("rate_prompt", R"({"suppressed": true})");
    StartAtHome(kLevel);
    features = Levels().GetNode().Add<Features>();
    IRanks::current = features;
    IRace::current = features;
    IBoosts::current = features;
    ILeagueTable::current = nullptr;
    OpenLevel();
  }

  void OpenLevel() {
    driver.Home();
    EnterLevel();
    ASSERT_TRUE(driver.WaitFor([] { return Platform::Current().ads.IsReady(AdFormat::Rewarded); }, 10));
    calls.Forget();
  }
  void Win(float percentage = 1) {
    Hub().ShowSuccessPanel(percentage, 0);
    Await("SuccessPanel/NextButton");
  }
  void Lose(bool isMainLevel = true) {
    Hub().ShowFailPanel(0, isMainLevel, [this](bool replay) { answers.push_back(replay); });
    Await("FailPanel/ContinueButton");
  }
  void Await(const std::string& button) {
    driver.Until(button, 5);
    driver.Wait(1);
    for (const ScreenItem& item : ReadScreen()) EXPECT_THAT(item.problems, IsEmpty()) << item.name;
  }
  /// Long enough for an ad and a transition.
  void Settle() { driver.Wait(1.5f); }
  void EndAds(const std::string& how) { driver.Service("ads", fmt::format(R"({{"auto": "{}"}})", how)); }

  /// Taps one, and has all press again before anything can cover them, as a second finger might.
  void Hammer(Node& panel, const std::vector<std::string>& buttons) {
    driver.Tap(panel.name + "/" + buttons.front());
    for (const std::string& name : buttons) panel.Named(name).Require<Button>().clicked.Fire();
    Settle();
  }
  void HammerSuccess(const std::vector<std::string>& buttons) {
    Hammer(Hub().successPanel->GetNode(), buttons);
  }
  void HammerFail(const std::vector<std::string>& buttons) { Hammer(Hub().failPanel->GetNode(), buttons); }

  void AwaitArrowOn(int multiplier) {
    const DunsoMultiplyManager& arrow = *Hub().successPanel->multiplyManager;
    ASSERT_TRUE(driver.WaitFor([&] { return arrow.multiplyAmount != multiplier; }, 2));
    ASSERT_TRUE(driver.WaitFor([&] { return arrow.multiplyAmount == multiplier; }, 2));
  }

  /// Gold, XP and diamonds.
  std::vector<int> Balances() const {
    return {Saved("GoldCount").Int(), Saved("XP").Int(), Saved("DiamondCount").Int()};
  }
  static std::vector<std::string> Shown(const std::string& labelName) {
    std::vector<std::string> texts;
    for (Node* node : Levels().GetNode().GetScene().Top().Subtree()) {
      if (node->name == labelName) texts.push_back(node->Require<Label>().Text());
    }
    return texts;
  }
  long LevelStarts() const {
    return std::ranges::count_if(drillCalls,
                                 [](const std::string& call) { return call.starts_with("init"); });
  }
  static bool IsInChase() {
    return Levels().GetCurrentLevel()->GetScene().Name() == Levels().catchLevelNames[2].name;
  }

  Handle<Features> features;
  std::vector<bool> answers;
};

TEST_F(EndPanelsTest, NextPaysAndCountsOnce) {
  Win();
  EXPECT_THAT(Shown("Earned"), IsEmpty());
  HammerSuccess({"NextButton", "MultiplyButton"});
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("level_success_ui")).Times(3));
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  driver.Home();
  EXPECT_EQ(MainPageManager::Instance()->goldTxt->Text(), "150");
}

TEST_F(EndPanelsTest, NextPaysOnceAfterItsInterstitialWhetherThatShowsOrFails) {
  driver.Set("OnNextLevelButtonClickInterstitialAd", "true");
  for (int round = 1; const char* error : {"null", "-1"}) {
    Win();
    driver.AdvanceClock(3600);
    driver.Service("ads", fmt::format(R"({{"display_error": {}}})", error));
    calls.Forget();
    HammerSuccess({"NextButton", "MultiplyButton"});
    EXPECT_THAT(calls.Lines("ads"), Contains("show interstitial").Times(1));
    EXPECT_EQ(Saved("GoldCount").Int(), 150 * round++);
    OpenLevel();
  }
}

TEST_F(EndPanelsTest, RewardsScaleWithTheSuccessAndRoundHalfToEven) {
  Win(0.5f);
  EXPECT_THAT(Shown("RewardAmount"), ElementsAre("150", "10", "1", "50"));
  EXPECT_THAT(Shown("Earned"), ElementsAre("75", "5", "0", "25"));
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(75, 5, 0));

  OpenLevel();
  Win(1.5f);
  EXPECT_THAT(Shown("RewardAmount"), ElementsAre("225", "15", "2", "75"));
  EXPECT_THAT(Shown("Earned"), IsEmpty());
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(300, 20, 2));

  OpenLevel();
  Win(0);
  EXPECT_TRUE(MainPageManager::Instance()->HomeButtonsActive()) << "no flyer will come to bring them back";
}

TEST_F(EndPanelsTest, BoostsApplyEitherWayButDoubleXpOnlyOnNext) {
  features->boost = 2;
  driver.Set("DoubleExpPurchased", "true");
  Win();
  HammerSuccess({"NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(300, 40, 1));

  OpenLevel();
  Win();
  AwaitArrowOn(5);
  EXPECT_THAT(Shown("GoldOffer"), ElementsAre("750"));
  HammerSuccess({"MultiplyButton", "NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(300 + 1500, 40 + 100, 1 + 5));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 2);
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("multiply_x5")));
}

TEST_F(EndPanelsTest, ASkippedVideoPaysNothingAndLeavesTheOfferWhereItStopped) {
  Win();
  EndAds("skip");
  AwaitArrowOn(3);
  HammerSuccess({"MultiplyButton", "NextButton"});
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(738)));

  driver.Set("OwnedSkipItCount", "2");
  HammerSuccess({"MultiplyButton"});
  EXPECT_THAT(Balances(), ElementsAre(450, 30, 3));
  EXPECT_EQ(Saved("OwnedSkipItCount").Int(), 1);
}

TEST_F(EndPanelsTest, TheButtonsWaitForTheLeague) {
  ILeagueTable::current = features;
  Hub().ShowSuccessPanel(0.8f, 0);
  driver.Wait(3);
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
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel);
  EXPECT_EQ(features->raceSteps, 1);
  EXPECT_EQ(features->demotions, 1);
}

TEST_F(EndPanelsTest, ContinueDemotesOnceAndPassesOnlyAMainLevel) {
  Lose();
  EXPECT_THAT(Shown("TargetRankName"), ElementsAre(Localizator::Localize(1550)));
  HammerFail({"ContinueButton", "ReplayButton"});
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  EXPECT_EQ(features->demotions, 1);
  EXPECT_EQ(features->raceSteps, 0);
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  EXPECT_EQ(AimAt("PlayButton").obstacle, "");
  EXPECT_TRUE(Hub().failPanel->roadmap->Child(0).IsActive());

  OpenLevel();
  Lose(false);
  HammerFail({"ContinueButton"});
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel + 1);
  EXPECT_EQ(features->demotions, 2);
  EXPECT_EQ(features->raceSteps, 1);
  EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));
}

TEST_F(EndPanelsTest, ReplayLoadsTheLevelOnceAndOnlyForAWatchedAd) {
  Lose();
  EndAds("skip");
  HammerFail({"ReplayButton", "ContinueButton"});
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(738)));
  EXPECT_EQ(LevelStarts(), 1);

  EndAds("finish");
  HammerFail({"ReplayButton", "ContinueButton"});
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(LevelStarts(), 2);
  EXPECT_EQ(Saved("CurrentLevel").Int(), kLevel);
  EXPECT_EQ(features->demotions, 0);
  EXPECT_FALSE(CanTouch("PlayButton"));

  Win();
  HammerSuccess({"NextButton"});
  driver.Home();
  EXPECT_THAT(Balances(), ElementsAre(150, 10, 1));
}

TEST_F(EndPanelsTest, AHeadlineLastsForOneLevelAndAMissingOneIsNeutral) {
  for (const auto& [kind, ids] : Hub().failPanel->headlineIds) {
    for (const int id : ids) EXPECT_NE(Localizator::Localize(id), "") << id;
  }
  Hub().SetNewspaperTitle(FailNewsTitle::Tank);
  Lose();
  EXPECT_THAT(Shown("Headline"), ElementsAre(testing::AnyOf(HasSubstr("TANK"), HasSubstr("TONNES"))));
  Hub().SetNewspaperTitle(FailNewsTitle::Weapon, "EXTRA!");
  EXPECT_THAT(Shown("Headline"), ElementsAre("EXTRA!"));
  EXPECT_THAT(Shown("NeutralHeadline"), IsEmpty());
  HammerFail({"ReplayButton"});

  Lose();
  EXPECT_THAT(Shown("NeutralHeadline"), Not(IsEmpty()));
  Hub().SetNewspaperTitle(FailNewsTitle::Hijacker);
  EXPECT_THAT(Shown("Headline"), ElementsAre(""));
}

TEST_F(EndPanelsTest, TheChaseOffersFirstButtonGoesOnFootOrByCar) {
  const FootChase& street = Levels().GetCurrentLevel()->Add<FootChase>();
  Hub().RequestEndGame(true);
  Await("ChaseButton");
  driver.Tap("ChaseButton");
  EXPECT_EQ(street.continued, 1);
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);
  EXPECT_FALSE(CanTouch("ChaseButton"));

  Hub().RequestEndGame(false);
  Await("ChaseButton");
  driver.Tap("ChaseButton");
  Settle();
  EXPECT_TRUE(IsInChase());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 0);
  EXPECT_FALSE(Saved("EnteredChaseLevel").Bool());
}

TEST_F(EndPanelsTest, TheTankCostsOneAdOrOneTicket) {
  Hub().RequestEndGame(true);
  Await("TankButton");
  EndAds("skip");
  Hammer(*Hub().endGameSelection->panel, {"TankButton", "ChaseButton"});
  EXPECT_THAT(Shown("Message"), ElementsAre(Localizator::Localize(746)));
  EXPECT_TRUE(Saved("EnteredChaseLevel").Bool());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);

  driver.Set("OwnedSkipItCount", "1");
  driver.Tap("TankButton");
  Settle();
  EXPECT_TRUE(IsInChase());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 1);
  EXPECT_EQ(Saved("OwnedSkipItCount").Int(), 0);
  EXPECT_EQ(LevelStarts(), 2);
}

}  // namespace
}  // namespace kestrow::playtest
