#include "core/localization/localizator.h"
#include "minigames/border/border_check/border_records.h"
#include "play/play_fixture.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/flow/game_manager.h"

namespace kestrow::playtest {
namespace {

/// By the records: on day 0 the driver of the pills pulls a knife; day 4's teddy is harmless.
constexpr int kKnifeDay = 0, kHarmlessDay = 4;

class BorderCheckTest : public PlayFixture {
 protected:
  BorderCheckTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void Open(int day) { driver.Set("BorderCheckNumber", std::to_string(day)); }
  int Counter() const { return Saved("BorderCheckNumber").Int(); }
  bool HeadlineIs(FailNewsTitle kind) const {
    const FailPanelManager& panel = *GameManager::instance->failPanel;
    const std::string shown = panel.newTitle->Text();
    return std::ranges::any_of(panel.headlineIds.at(kind),
                               [&](int id) { return Localizator::Localize(id) == shown; });
  }

  Driver& driver = Launch("Level_BorderCheck");
};

TEST_F(BorderCheckTest, TheBotWinsEveryDayInTurnTwiceOver) {
  const int days = std::ssize(BorderCheck::LoadBorderRecords().checkStages);
  for (int won = 1; won <= 2 * days; ++won) {
    SCOPED_TRACE(won);
    calls.Forget();
    driver.Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Counter(), won);
    driver.Home();
    if (won == 1) {
      EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int()) << "a search that found at once";
    }
    EXPECT_EQ(Saved("CurrentLevel").Int(), won);
    driver.Tap("PlayButton");
  }
}

TEST_F(BorderCheckTest, AKnifeThatWinsTheFightFailsAsAnInjuryAndOnlyContinueMovesTheDayOn) {
  Open(kKnifeDay);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(HeadlineIs(FailNewsTitle::Injury));
  EXPECT_EQ(Counter(), kKnifeDay);
  driver.Tap("ReplayButton");
  driver.Until("SearchButton");
  EXPECT_EQ(Counter(), kKnifeDay) << "a replay brings the same day back";
  driver.Play(Goal::Lose);
  driver.Tap("ContinueButton");
  driver.Home();
  EXPECT_EQ(Counter(), kKnifeDay + 1);
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(BorderCheckTest, ArrestingTheDriverOfHarmlessGoodsFailsAsDrugs) {
  Open(kHarmlessDay);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(HeadlineIs(FailNewsTitle::Drug));
  driver.Tap("ContinueButton");
  driver.Home();
  EXPECT_EQ(Counter(), kHarmlessDay + 1);
}

}  // namespace
}  // namespace kestrow::playtest
