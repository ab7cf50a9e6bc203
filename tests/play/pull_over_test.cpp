#include "engine/scene/scenes.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/border/pull_over/pull_over_records.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace PullOver;

class PullOverTest : public PlayFixture {
 protected:
  PullOverTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    driver.Set("IsCaptainShowedLevels",
               "[true,true,true,true,true,true,true,true,true,true,true,true,true,true]");
  }

  int Day() const { return Saved("PullOverLevel").Int(); }

  const PullOverRecords records = LoadPullOverRecords();
  Driver& driver = Launch("Level_Pullover");
};

// Each play is two stops, and each stop moves the day on.
TEST_F(PullOverTest, TheBotWinsTwoStopsOfEveryDayInTurnAndIsPaidForThem) {
  ExpectWinsInTurn(
      std::ssize(records.days) + 1, "PullOverLevel", [](int won) { return 2 * won; },
      FirstWin::kPaysHalfAtLeast);
}

TEST_F(PullOverTest, TheBotLosesEveryDayUnderAHeadlineOfHowItWasLost) {
  for (int day = 0; day < std::ssize(records.days); ++day) {
    SCOPED_TRACE(day);
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_EQ(Day(), day + 1) << "a loss moves the day on too";
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Innocent) || FailHeadlineIs(FailNewsTitle::Alcohol) ||
                FailHeadlineIs(FailNewsTitle::Drug));
    driver.Until("ContinueButton");
    driver.Home();
    driver.Tap("PlayButton");
  }
  EXPECT_EQ(Saved("XP").Int(), 0);
}

}  // namespace
}  // namespace kestrow::playtest
