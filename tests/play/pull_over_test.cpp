#include "core/localization/localizator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/border/pull_over/pull_over_character.h"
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

  /// What the losing bot did to the driver it stopped names the loss: a careful driver ticketed, or a sober
  /// one arrested after his breath test, is innocent; a drunk or a drugged one let go is drink or drugs.
  static FailNewsTitle HeadlineOfTheLoss(const PullOverManager& level) {
    const float drunk = level.StoppedCharacter()->GetDrunkess();
    if (!level.stageTwoDriver()->ShouldBeFined() || drunk == kSober) return FailNewsTitle::Innocent;
    return drunk == kDrunk ? FailNewsTitle::Alcohol : FailNewsTitle::Drug;
  }

  /// Plays to lose until the level ends, and says the headline that the verdict deserved.
  std::optional<FailNewsTitle> LoseAndJudge() {
    std::optional<FailNewsTitle> deserved;
    for (int glance = 0; glance < 2000 && Reported("LevelEnd").empty(); ++glance) {
      driver.PlayFor(Goal::Lose, 0.05f);
      const PullOverManager* level = Scenes::Find<PullOverManager>();
      if (!deserved && level && level->HasJudged() && level->StoppedCharacter())
        deserved = HeadlineOfTheLoss(*level);
    }
    driver.StopBot();
    return deserved;
  }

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
    const std::optional<FailNewsTitle> deserved = LoseAndJudge();
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_EQ(Day(), day + 1) << "a loss moves the day on too";
    ASSERT_TRUE(deserved) << "no verdict was seen";
    EXPECT_TRUE(FailHeadlineIs(*deserved));
    driver.Until("ContinueButton");
    driver.Home();
    driver.Tap("PlayButton");
  }
  EXPECT_EQ(Saved("XP").Int(), 0);
}

// The second Pull Over press of a stop waits for an in-level ad, and only then is it answered; the first is
// answered at once. Neither has a speed read yet, so each answer is the toast that asks for one.
TEST_F(PullOverTest, TheSecondPullOverPressIsAnsweredOnlyAfterAnInLevelAd) {
  driver.Set("CurrentLevel", "20");
  driver.Service("ads", R"({"auto": "off"})");
  driver.Wait(2);
  driver.Set("InLevelAds", "1");
  driver.AdvanceClock(600);
  driver.Tap({540, 1200});  // A first touch of the road brings the radar's buttons.
  driver.Until("PullOverButton");
  driver.Wait(0.5f);
  const auto toast = [] {
    Node* shown = Scenes::FindNamed("Toast");
    return shown && shown->IsActive() ? shown->Find<Label>()->Text() : std::string();
  };
  calls.Forget();
  driver.Tap("PullOverButton");
  EXPECT_THAT(toast(), HasSubstr(Localizator::Localize(747)));
  EXPECT_THAT(calls.Lines("ads"), Not(Contains(HasSubstr("show interstitial"))));
  ASSERT_TRUE(driver.WaitFor([&] { return toast().empty(); }, 6)) << "the toast goes";
  driver.Tap("PullOverButton");
  EXPECT_THAT(calls.Lines("ads"), Contains(HasSubstr("show interstitial")));
  driver.Wait(1);
  EXPECT_EQ(toast(), "") << "unanswered while the ad plays";
  driver.Service("ads", R"({"auto": "finish"})");
  ASSERT_TRUE(driver.WaitFor([&] { return !toast().empty(); }, 3)) << "answered once it is over";
  EXPECT_THAT(toast(), HasSubstr(Localizator::Localize(747)));
  EXPECT_THAT(calls.Lines("ads"), Contains(HasSubstr("show interstitial")).Times(1));
}

}  // namespace
}  // namespace kestrow::playtest
