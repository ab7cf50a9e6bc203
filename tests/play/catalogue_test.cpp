#include "app/scene_set.h"
#include "engine/scene/scenes.h"
#include "minigames/border/bus_puzzle/staging/bus_scene.h"
#include "play/play_fixture.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/level_types.h"

namespace kestrow::playtest {
namespace {

using CatalogueTest = PlayFixture;

class EverySceneTest : public PlayFixture, public testing::WithParamInterface<SceneSet> {};

// A scene that fails to load leaves the player behind the curtain for good: every row of every table has one,
// in either set, and no table holds a prototype, which only `--scene` opens.
TEST_P(EverySceneTest, ThatAPlayerOrATesterCanReachExists) {
  Driver& driver = Launch("Home", 1, GetParam());
  driver.Set("CurrentLevel", "3");
  driver.Home();
  const LevelManager& levels = *LevelManager::instance;
  EXPECT_EQ(std::ssize(levels.levelNames), kMainSceneCount);
  for (const auto* table : {&levels.levelNames, &levels.catchLevelNames, &levels.operationLevelNames}) {
    for (const LevelScene& row : *table) {
      EXPECT_TRUE(Scenes::IsRegistered(row.name)) << row.name;
      EXPECT_THAT(row.name, Not(testing::AnyOf(BusPuzzle::kBusPuzzleScene, "GridTestScene")));
    }
  }
  for (const int type : levels.GetLevelOrder()) EXPECT_LT(type, kLevelTypeCount) << "only a type";

  const std::pair<SideGame, std::string> ladders[] = {{SideGame::SeatPuzzle, "SeatLadder"},
                                                      {SideGame::BoardingPuzzle, "BoardingLadder"},
                                                      {SideGame::Tribune, "TribuneLadder"}};
  for (const auto& [sideGame, ladder] : ladders) {
    driver.Tap(ladder + "Button");
    driver.Wait(0.7f);
    EXPECT_TRUE(Scenes::IsRegistered(SceneNameOf(sideGame))) << ladder;
    EXPECT_TRUE(CanTouch("MissionPlayButton")) << ladder;
    driver.Tap(ladder + "/CloseButton");
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, EverySceneTest, testing::Values(SceneSet::First, SceneSet::Second),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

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
