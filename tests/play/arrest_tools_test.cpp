/*
 * Checks how an offered arrest tool is paid for: today's free use runs the callback at once
 * without an ad, while a tool wrapped in AlwaysByAd waits for a rewarded ad and keeps the free
 * use.
 */
#include "minigames/common/arrest/tool_offer.h"
#include "play/play_fixture.h"
#include "shell/flow/game_manager.h"

namespace kestrow::playtest {
namespace {

using RewardType = DailyReward::RewardType;

class ArrestToolsTest : public PlayFixture {
 protected:
  ArrestToolsTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    driver.Home();
    GameManager::SetButtonState(RewardType::Tazer, true);
    calls.Forget();
  }

  int RewardedShown() { return std::ranges::count(calls.Lines("ads"), "show rewarded"); }

  // Initialised before the constructor's body, which already uses it.
  Driver& driver = Launch();
  int used = 0;
};

TEST_F(ArrestToolsTest, ATodaysFreeToolIsUsedAtOnceAndSpent) {
  OfferRewardedTool(kTazerOffer, [this] { ++used; });
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(GameManager::GetButtonState(RewardType::Tazer));
  // Gives a wrongly started ad time to show up in the calls.
  driver.Wait(2);
  EXPECT_EQ(RewardedShown(), 0);
}

// The plane hijack's tools: the free use stays for another level, and the ad carries no context.
TEST_F(ArrestToolsTest, AToolThatAlwaysTakesAnAdLeavesTodaysFreeUseAndNamesNoContext) {
  OfferRewardedTool(AlwaysByAd(kTazerOffer), [this] { ++used; });
  // Still 0 here: the callback waits for the ad to finish.
  EXPECT_EQ(used, 0);
  driver.Wait(5);
  EXPECT_EQ(used, 1);
  EXPECT_EQ(RewardedShown(), 1);
  EXPECT_TRUE(GameManager::GetButtonState(RewardType::Tazer));
  EXPECT_THAT(Reported("AdShow"), ElementsAre(Not(HasSubstr("tazer"))));
}

}  // namespace
}  // namespace kestrow::playtest
