/*
 * Runs chases against a level skeleton and a fake shell door, to check that a run keeps its first
 * result, how slow motion and the ending's waits combine, and which chases call the door. A
 * chase's ending is a routine on the host component and moves on as the test runs frames. Time's
 * scale is shared between tests, so the fixture puts it back to 1.
 */
#include "minigames/common/chase_run.h"

#include "engine/frame/time.h"
#include "minigames/action/tank/tank_table.h"
#include "shell/flow/level_door.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChaseHost final : public Component {};

class ChaseRunTest : public PlatformFixture {
 protected:
  ChaseRunTest() {
    ILevelDoor::current = door;
    level.Begin();
  }
  ~ChaseRunTest() override { Time::SetScale(1); }

  FakeDoor& door = root.Add<FakeDoor>();
  ChaseHost& host = root.Add<ChaseHost>();
  LevelSkeleton level{TankLevel::kTankTable};
};

TEST_F(ChaseRunTest, TheFirstResultOfARunStandsUntilTheNextRun) {
  ChaseRun chase(level, {});
  EXPECT_TRUE(chase.Decide(false));
  EXPECT_FALSE(chase.Decide(true)) << "a capture after the getaway";
  EXPECT_FALSE(chase.HasWon());
  chase.Restart();
  EXPECT_FALSE(chase.HasResult());
  EXPECT_TRUE(chase.Decide(true));
  EXPECT_TRUE(chase.HasWon());
}

// The waits are in scaled time, so that slow motion also slows the way to the panel; time runs normally
// again only once the ending's own wait is over, and at once where it has none.
TEST_F(ChaseRunTest, TheLevelEndsAfterItsWaitAndTimeRunsNormallyAfterTheEndingsOwn) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "a win" : "a loss");
    LevelSkeleton ending{TankLevel::kTankTable};
    ending.Begin();
    // Only the win has a wait of its own. At scale 0.5 the 1 before the panel takes 2 seconds, so
    // 1.9 is too short and 2.1 is enough; the 2 after a win take 4 more, which the last 4.1
    // covers.
    ChaseRun chase(ending, {.beforePanel = 1, .afterWin = 2});
    chase.RecordStep();
    const float step = Time::PhysicsStep();
    chase.SlowTo(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), step / 2);
    host.StartRoutine(chase.ShowPanel(won));
    RunSeconds(1.9f);
    EXPECT_FALSE(ending.HasEnded()) << "a second of scaled time is two at half speed";
    RunSeconds(0.2f);
    ASSERT_TRUE(ending.HasEnded());
    EXPECT_EQ(Time::Scale(), won ? 0.5f : 1);
    RunSeconds(4.1f);
    EXPECT_EQ(Time::Scale(), 1);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), step);
  }
}

TEST_F(ChaseRunTest, OnlyTheChasesThatSaySoCloseTheHomePageOrLetItBackAtTheClose) {
  const ChaseRun moto(level, {.hidesHome = false});
  moto.Enter();
  moto.Close();
  EXPECT_THAT(door.calls, IsEmpty());
  // Says nothing of hidesHome and still enters, so hiding the home page is the default.
  const ChaseRun rush(level, {.leavesAtClose = true});
  rush.Enter();
  rush.Close();
  EXPECT_THAT(door.calls, ElementsAre("enter chase", "leave chase"));
}

}  // namespace
}  // namespace kestrow
