#include "engine/scene/scenes.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

/// By the records: on day 0 the driver of the pills pulls a knife; day 4's teddy is harmless.
constexpr int kKnifeDay = 0, kHarmlessDay = 4;

class BorderCheckTest : public PlayFixture {
 protected:
  BorderCheckTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void Open(int day) { driver.Set("BorderCheckNumber", std::to_string(day)); }
  int Counter() const { return Saved("BorderCheckNumber").Int(); }

  Driver& driver = Launch("Level_BorderCheck");
};

TEST_F(BorderCheckTest, TheBotWinsEveryDayInTurnTwiceOver) {
  // The first day's search finds at once, so it pays in full.
  ExpectWinsInTurn(2 * std::ssize(BorderCheck::LoadBorderRecords().checkStages), "BorderCheckNumber");
}

TEST_F(BorderCheckTest, AKnifeThatWinsTheFightFailsAsAnInjuryAndOnlyContinueMovesTheDayOn) {
  Open(kKnifeDay);
  ExpectALostFightReplaysThenContinues("BorderCheckNumber", FailNewsTitle::Injury, "SearchButton");
}

// A player who picks a tool and waits must see the car, not the road, before his first press.
TEST_F(BorderCheckTest, TheWalkOpensFacingTheCarBeforeAnyPress) {
  driver.Until("SearchButton");
  driver.Wait(1);
  driver.Tap("SearchButton");
  driver.Until("TorchButton");
  driver.Tap("TorchButton");
  driver.Wait(2);
  const BorderCheck::DogRotater& walk = *Scenes::Find<BorderCheck::DogRotater>();
  const Vec3 toCar = Normalized(walk.cube->Position() - walk.camTra->Position());
  EXPECT_GT(Dot(walk.camTra->Forward(), toCar), 0.99f);
}

TEST_F(BorderCheckTest, ArrestingTheDriverOfHarmlessGoodsFailsAsDrugs) {
  Open(kHarmlessDay);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Drug));
  driver.Tap("ContinueButton");
  driver.Home();
  EXPECT_EQ(Counter(), kHarmlessDay + 1);
}

}  // namespace
}  // namespace kestrow::playtest
