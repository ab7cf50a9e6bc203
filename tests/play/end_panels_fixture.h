#pragma once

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

/// Takes the place of the features, so that only the panels move the balances.
class FeatureStandIns final : public Component,
                              public IRanks,
                              public IRace,
                              public IBoosts,
                              public ILeagueTable {
 public:
  // One factor for both coins and XP. At 1 it changes nothing.
  int boost = 1;
  int demotions = 0;
  int raceSteps = 0;
  std::vector<float> leagueRises;
  int lowerRank = 1550;  ///< The current one's, 1549, at the first rank.

  RankLook CurrentRankLook() const override { return {.localID = 1549}; }
  RankLook OldRankLook() const override { return {.localID = lowerRank}; }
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
  // This Init is the league's and keeps the share it was given. The one without parameters belongs
  // to another interface and does nothing.
  void Init(bool, float percentage) override { leagueRises.push_back(percentage); }
};

class EndPanelsTest : public ShellFixture {
 protected:
  static constexpr int kLevel = 7;

  EndPanelsTest() {
    driver.Remote("roadmap_level_arrange", R"("13")");  // One that the captain has nothing to say about.
    driver.Service("rate_prompt", R"({"suppressed": true})");
    StartAtHome(kLevel);
    features = Levels().GetNode().Add<FeatureStandIns>();
    IRanks::current = features;
    IRace::current = features;
    IBoosts::current = features;
    // With no league the panels show their buttons without waiting for one. A test that wants it
    // sets this pointer to features.
    ILeagueTable::current = nullptr;
    OpenLevel();
  }

  void OpenLevel() {
    driver.Home();
    EnterLevel();
    // Videos are pressed right after a win or a loss, so one must be loaded before the test goes
    // on.
    ASSERT_TRUE(driver.WaitFor([] { return Platform::Current().ads.IsReady(AdFormat::Rewarded); }, 10));
    // Clears the recorded service calls but not drillCalls, so LevelStarts goes on counting over
    // the whole test.
    calls.Forget();
  }
  void Win(float percentage = 1) {
    Hub().ShowSuccessPanel(percentage, 0);
    Await("SuccessPanel/NextButton");
  }
  void Lose(bool isMainLevel = true) {
    // Keeps each answer of the fail panel: true for Replay, false for Continue.
    Hub().ShowFailPanel(0, isMainLevel, [this](bool replay) { answers.push_back(replay); });
    Await("FailPanel/ContinueButton");
  }
  void Await(const std::string& button) {
    driver.Until(button, 5);
    // Lets the buttons finish popping in before the screen is checked for tidiness.
    driver.Wait(1);
    ExpectTidyScreen();
  }
  /// Long enough for an ad and a transition.
  void Settle() { driver.Wait(1.5f); }
  void EndAds(const std::string& how) { driver.Service("ads", fmt::format(R"({{"auto": "{}"}})", how)); }

  /// Taps one, and has all press again before anything can cover them, as a second finger might.
  void Hammer(Node& panel, const std::vector<std::string>& buttons) {
    driver.Tap(panel.name + "/" + buttons.front());
    // Fires the click directly, past the touch check. The first button is in the list too, so it
    // is pressed twice: {"NextButton"} alone means two presses of Next.
    for (const std::string& name : buttons) panel.Named(name).Require<Button>().clicked.Fire();
    Settle();
  }
  void HammerSuccess(const std::vector<std::string>& buttons) {
    Hammer(Hub().successPanel->GetNode(), buttons);
  }
  void HammerFail(const std::vector<std::string>& buttons) { Hammer(Hub().failPanel->GetNode(), buttons); }

  void AwaitArrowOn(int multiplier) {
    const DunsoMultiplyManager& arrow = *Hub().successPanel->multiplyManager;
    // Waits for the arrow to leave the number first. If it were there already it might move on
    // before the tap, while a fresh arrival leaves the whole stay.
    ASSERT_TRUE(driver.WaitFor([&] { return arrow.multiplyAmount != multiplier; }, 2));
    ASSERT_TRUE(driver.WaitFor([&] { return arrow.multiplyAmount == multiplier; }, 2));
  }

  /// Gold, XP and diamonds.
  std::vector<int> Balances() const {
    return {Saved("GoldCount").Int(), Saved("XP").Int(), Saved("DiamondCount").Int()};
  }
  // Gives the texts of all labels with this name in the order of the tree, and an empty list if
  // there are none.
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

  Handle<FeatureStandIns> features;
  std::vector<bool> answers;
};

}  // namespace kestrow::playtest
