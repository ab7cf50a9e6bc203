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

}  // namespace
}  // namespace kestrow::playtest
