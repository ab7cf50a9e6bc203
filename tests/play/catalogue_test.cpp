#include "engine/scene/scenes.h"
#include "play/play_fixture.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/level_types.h"

namespace kestrow::playtest {
namespace {

using CatalogueTest = PlayFixture;

// A scene that fails to load tells nobody, and leaves the player behind the curtain for good.
TEST_F(CatalogueTest, EverySceneThatAPlayerCanReachExists) {
  Driver& driver = Launch("Home");
  driver.Set("CurrentLevel", "3");
  driver.Home();
  const LevelManager& levels = *LevelManager::instance;
  for (const int type : levels.GetLevelOrder())
    EXPECT_TRUE(Scenes::IsRegistered(levels.levelNames.at(type).name)) << type;
  EXPECT_TRUE(Scenes::IsRegistered(levels.catchLevelNames.back().name)) << "the chase offer's";

  const std::pair<SideGame, std::string> ladders[] = {{SideGame::SeatPuzzle, "SeatLadder"},
                                                      {SideGame::BoardingPuzzle, "BoardingLadder"},
                                                      {SideGame::Tribune, "TribuneLadder"}};
  for (const auto& [sideGame, ladder] : ladders) {
    driver.Tap(ladder + "Button");
    driver.Wait(0.7f);
    EXPECT_EQ(CanTouch("MissionPlayButton"), Scenes::IsRegistered(SceneNameOf(sideGame))) << ladder;
    driver.Tap(ladder + "/CloseButton");
  }
}

// The shipped order keeps the first ten levels that a new player has always had, and brings every type within
// the first forty: the roadmap's bubble of each type then stands on one of them.
TEST_F(CatalogueTest, TheShippedOrderBringsEveryTypeWithinFortyLevels) {
  Driver& driver = Launch("Home");
  driver.Set("CurrentLevel", "3");
  driver.Home();
  const std::vector<int>& order = LevelManager::instance->GetLevelOrder();
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 10), ElementsAre(0, 0, 13, 10, 10, 6, 6, 0, 13, 10));
  std::set<int> met;
  for (int level = 0; level < 40; ++level) met.insert(order.at(level % order.size()));
  EXPECT_EQ(std::ssize(met), kLevelTypeCount);
  EXPECT_TRUE(std::ranges::all_of(met, [](int type) { return type >= 0 && type < kLevelTypeCount; }));
}

TEST_F(CatalogueTest, ARemoteOrderStillWins) {
  Driver& driver = Launch("Home");
  driver.Remote("roadmap_level_arrange", R"("8, 7")");
  driver.Set("CurrentLevel", "3");
  driver.Home();
  EXPECT_THAT(LevelManager::instance->GetLevelOrder(), ElementsAre(8, 7));
}

}  // namespace
}  // namespace kestrow::playtest
