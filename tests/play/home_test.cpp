/*
 * Wins one roadmap level and checks that its rewards reach the saved data and the home page's
 * labels only on the way back home.
 */
#include "core/persistence/data_model.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"
#include "shell/home/main_page_manager.h"

namespace kestrow::playtest {
namespace {

using HomeLoop = ShellFixture;

TEST_F(HomeLoop, TheRoadmapStartsALevelWhoseRewardsFlyInOnTheWayBack) {
  StartAtHome(2);
  driver.Tap("RoadmapNode2");
  AwaitCurtain();
  EXPECT_THAT(drillCalls, testing::ElementsAre("init Level_AirportBaggage"));
  EXPECT_FALSE(Scenes::FindNamed("RoadmapCanvas"));

  Hub().ShowSuccessPanel(1, 0);
  const MainPageManager& page = *Hub().mainPageManager;
  driver.Until("NextButton");
  // The label still says 0 here, which proves that the later gold came from the flight. One win
  // from level 2 leaves the button on LEVEL 4.
  EXPECT_EQ(page.goldTxt->Text(), "0");
  driver.Home();
  EXPECT_GT(DataModel::GoldCount, 0);
  EXPECT_EQ(page.goldTxt->Text(), std::to_string(DataModel::GoldCount));
  EXPECT_EQ(page.xpTxt->Text(), std::to_string(DataModel::XP));
  EXPECT_EQ(page.playButtonLvlTxt->Text(), "LEVEL 4");
  EXPECT_EQ(DataModel::LevelTypeBubbleIndex.Value(), "2:True,");
  EXPECT_TRUE(Scenes::FindNamed("RoadmapCanvas"));
}

}  // namespace
}  // namespace kestrow::playtest
