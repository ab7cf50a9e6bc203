/*
 * Drives the grid debugging scene through its tabs with the same pointer and key commands that a
 * playtest script uses, then checks both the scene's objects and the text on the screen. World
 * positions are turned into screen coordinates through the harness's own camera, so the commands
 * land on the intended cells and sensors. Tests wait after a tab is tapped, before they read or
 * touch what it shows.
 */
#include <array>

#include "debug/grid/grid_test_bench.h"
#include "engine/scene/scenes.h"
#include "play/play_fixture.h"
#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

using testing::Field;

class GridTestSceneTest : public PlayFixture {
 protected:
  GridTestSceneTest() { driver.Until("GridsTab"); }

  /// Runs a line of a playtest script, as a tester would.
  void Do(const std::string& line) { ASSERT_TRUE((*RunLine(driver, line))["ok"].get<bool>()) << line; }

  // Gives the "x y" text that follows a pointer command in a script line, such as "tap 540 700".
  std::string At(Vec3 world) const {
    const Vec3 screen = Harness().detectionCamera->WorldToScreen(world);
    return fmt::format("{} {}", screen.x, screen.y);
  }

  static TestVornGrid& Harness() { return *Scenes::Find<TestVornGrid>(); }

  Driver& driver = Launch("GridTestScene");
};

TEST_F(GridTestSceneTest, TheMouseAndTheKeysDriveTheGrids) {
  driver.Wait(0.2f);
  TestVornGrid& harness = Harness();
  // Three taps on one cell must add up to the 15 checked below, so a lost or doubled tap shows.
  for (int click = 0; click < 3; ++click) Do("tap " + At(harness.grid->GetCenter(2, 1)));
  Do("tap " + At(harness.boolGrid->GetCenter(5, 3)));
  // Moving without pressing is enough to choose the cell that the keys write to. Of c, 3, a and x,
  // the letters gather as CA on the first line and the digit goes to the second; x leaves no
  // trace.
  Do("move " + At(harness.stringGrid->GetCenter(0, 0)));
  for (const std::string key : {"c", "3", "a", "x"}) Do("key " + key);
  driver.Wait(0.1f);

  EXPECT_EQ(harness.grid->GetGridObject(2, 1)->value, 15);
  EXPECT_TRUE(harness.boolGrid->GetValue(5, 3));
  // The cell with the same indices as the one tapped in the number grid: a tap on one grid must
  // not reach another.
  EXPECT_FALSE(harness.boolGrid->GetValue(2, 1));
  EXPECT_EQ(harness.stringGrid->GetGridObject(0, 0)->ToString(), "CA\n3");
  EXPECT_THAT(ReadScreen(), Contains(Field(&ScreenItem::text, "15"))) << "the cell says so";
}

TEST_F(GridTestSceneTest, TheSearchStepsByTheKeysAndTheSensorsTurnByThePointer) {
  const auto& steps = *Vorn_PathfindingDebugStepVisual::Instance;
  const auto& bench = *Scenes::Find<grid::GridTestBench>();
  driver.Tap("PathTab");
  driver.Wait(0.6f);
  EXPECT_EQ(bench.Shown(), 1);
  // Each press of space uses up one snapshot, so 40 recorded would leave 38 after two. The p key
  // then plays the rest by itself, and the wait of 0.05 for each recorded one grows with the
  // length of the search.
  const std::size_t recorded = steps.gridSnapshotActionList.size();
  EXPECT_GT(recorded, 20u);
  EXPECT_FALSE(Scenes::Find<grid::PathSearchFeed>()->Path().empty());
  Do("key space");
  Do("key space");
  driver.Wait(0.1f);
  EXPECT_EQ(steps.gridSnapshotActionList.size(), recorded - 2);
  Do("key p");
  driver.Wait(0.05f * recorded);
  EXPECT_TRUE(steps.gridSnapshotActionList.empty());
  EXPECT_THAT(ReadScreen(), Contains(Field(&ScreenItem::text, "Frames left: 0")));

  driver.Tap("RayTab");
  driver.Wait(0.6f);
  std::vector<Handle<RaycastTest>> sensors = bench.sensors;
  ASSERT_EQ(sensors.size(), 2u);
  EXPECT_TRUE(sensors[0]->LastHit()) << "the ray starts on a crate";
  EXPECT_TRUE(sensors[1]->drawSphere);
  // Away from every crate, to the bottom left.
  const Vec3 corner = sensors[0]->sensor->Position() + Vec3(-8, 0, -3);
  // Pressing at the corner and dragging one unit further has to turn both sensors away, the ray
  // and the sphere alike.
  Do("down " + At(corner));
  Do("move " + At(corner + Vec3(0, 0, -1)) + " 0.3");
  Do("up");
  driver.Wait(0.1f);
  EXPECT_FALSE(sensors[0]->LastHit());
  EXPECT_FALSE(sensors[1]->drawSphere);
}

// The tabs stand below the top edge's hidden buttons, which would take a tap meant for a tab.
TEST_F(GridTestSceneTest, EachTabTakesATapAtEveryCornerOfItsFace) {
  const auto& bench = *Scenes::Find<grid::GridTestBench>();
  const std::array<const char*, 3> tabs = {"GridsTab", "PathTab", "RayTab"};
  // Looks the tab up by name at each call and gives its rectangle on the screen.
  const auto face = [](const char* tab) { return RectOf(*Scenes::FindNamed(tab)).ScreenRect(); };
  for (int index = 0; index < 3; ++index) {
    const Rect tab = face(tabs[index]);
    // Each point lies 6 inside both edges: a face from (100, 200) to (300, 260) is tapped at (106,
    // 206), (294, 254), (106, 254) and (294, 206).
    for (const Vec2 corner : {tab.min + 6.0f, tab.max - 6.0f, Vec2(tab.min.x + 6, tab.max.y - 6),
                              Vec2(tab.max.x - 6, tab.min.y + 6)}) {
      // Goes to the next tab first, wrapping from the last to the first. Otherwise the tab under
      // test might already be shown, and a corner tap that missed it would still pass.
      driver.Tap(face(tabs[(index + 1) % 3]).Center());
      driver.Wait(0.6f);
      driver.Tap(corner);
      driver.Wait(0.6f);
      EXPECT_EQ(bench.Shown(), index) << tabs[index] << " at " << corner.x << ", " << corner.y;
    }
  }
}

}  // namespace
}  // namespace kestrow::playtest
