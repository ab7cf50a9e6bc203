#include "engine/scene/scenes.h"
#include "minigames/border/street_patrol/suspects/take_down_crew.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using CopPatrol::TakeDownCrew;

class TakeDownsUnloaded : public PlayFixture {
 protected:
  Driver& driver = Launch("Level_StreetPeople");
};

// The street's partner stays for seconds after the arrest, longer than anything else of the level, so a
// restart is sure to catch him mid-move.
TEST_F(TakeDownsUnloaded, ARestartMidMoveEndsThePartnersMoveAndKeepsTheCounterItMovedOn) {
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Set("StreetCopLevelData", "1");  // no runner: every arrest is taken away
  const auto partnerIsOn = [] {
    const TakeDownCrew* crew = Scenes::Find<TakeDownCrew>();
    return crew && crew->settings.fightherCop->GetNode().IsActive();
  };
  ASSERT_TRUE(driver.WaitFor([] { return Scenes::Find<TakeDownCrew>() != nullptr; }, 10));
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor(partnerIsOn, 90));
  driver.StopBot();
  const int counter = Saved("streetCopAnimationCounter").Int();
  const Handle<TakeDownCrew> before = Scenes::Find<TakeDownCrew>();

  driver.Wait(1);
  driver.Press(Key{'Y'});
  EXPECT_FALSE(before);
  driver.Wait(6);
  EXPECT_FALSE(partnerIsOn()) << "the new patrol's partner waits for an arrest of its own";
  EXPECT_EQ(Saved("streetCopAnimationCounter").Int(), counter);
}

}  // namespace
}  // namespace kestrow::playtest
