/*
 * Plays out interstitial ads after a won level: one closed with Back, one that cannot be displayed
 * and one still open when the game quits. The fixture makes an ad due and leaves its card open;
 * each test then raises the success panel and checks that play goes on or the win is saved.
 */
#include "engine/frame/time.h"
#include "play/shell_fixture.h"

namespace kestrow::playtest {
namespace {

/// The shell with the real ad card, in a level long enough for an interstitial to be due.
class AdBreakTest : public ShellFixture {
 protected:
  AdBreakTest() {
    driver.Set("EnteredChaseLevel", "true");
    StartAtHome();
    EnterLevel();
    driver.Service("ads", R"({"auto": "off"})");
    driver.AdvanceClock(60);
    // Drops the calls made during setup, so the tests see only their own.
    calls.Forget();
  }
};

TEST_F(AdBreakTest, TheGameStandsStillUntilTheCardIsClosed) {
  Hub().ShowSuccessPanel(1, 0);
  driver.Until("AdCard/ContinueButton");
  const double gameTime = Time::Now();
  driver.Wait(2);
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_TRUE(Levels().IsLevelPlaying());
  EXPECT_FALSE(CanTouch("BannerAd"));

  driver.Press(Key::Back);
  driver.Until("NextButton");
  EXPECT_THAT(calls.Names("device", "move_to_background"), IsEmpty()) << "Back was the card's alone";
}

TEST_F(AdBreakTest, AnAdThatCannotBeDisplayedHoldsNothingUp) {
  driver.Service("ads", R"({"display_error": 5})");
  Hub().ShowSuccessPanel(1, 0);
  driver.Until("NextButton");
  EXPECT_THAT(Reported("AdFail"), ElementsAre(HasSubstr("reason=5")));
  driver.Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), 4);
}

TEST_F(AdBreakTest, QuittingUnderTheCardKeepsTheWinAndEndsTheSession) {
  Hub().ShowSuccessPanel(1, 0);
  driver.Until("AdCard/ContinueButton");
  driver.Quit();
  // NextButton was never reached, so the win must have been saved without it.
  EXPECT_EQ(Saved("CurrentLevel").Int(), 4);
  EXPECT_EQ(Reported("SessionEnd").size(), 1u);
}

}  // namespace
}  // namespace kestrow::playtest
