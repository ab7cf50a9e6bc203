/*
 * Checks the order in which Pool lends out components and what it does when none is idle. Make
 * numbers each Thing as it is built, so names reveal the order of filling and the counter reveals
 * whether the pool grew.
 */
#include "minigames/common/pool.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class Thing final : public Component {};

class PoolTest : public EngineFixture {
 protected:
  Thing& Make() { return root.AddChild(fmt::format("Thing{}", made++)).Add<Thing>(); }

  int made = 0;
  Pool<Thing> pool;
};

TEST_F(PoolTest, TheLongestIdleIsTakenAndOneGivenBackWaitsAtTheEnd) {
  pool.Fill(3, [this]() -> Thing& { return Make(); });
  Thing* first = pool.Take();
  Thing* second = pool.Take();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetNode().name, "Thing0");
  EXPECT_EQ(second->GetNode().name, "Thing1");
  // Only Thing2 is idle here, so Thing0 queues behind it and comes out second.
  pool.GiveBack(*first);
  pool.GiveBack(*first);
  EXPECT_EQ(pool.Idle(), 2) << "given back twice, idle once";
  EXPECT_EQ(pool.Take()->GetNode().name, "Thing2");
  EXPECT_EQ(pool.Take(), first);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(PoolTest, ARunDryPoolGrowsOnlyWhenAskedToAndNeverHandsOutTheDestroyed) {
  pool.Fill(1, [this]() -> Thing& { return Make(); });
  Thing& kept = *pool.Take();
  EXPECT_EQ(pool.Take(), nullptr);
  Thing& grown = pool.TakeOrMake([this]() -> Thing& { return Make(); });
  EXPECT_NE(&grown, &kept);
  EXPECT_EQ(made, 2);
  pool.GiveBack(kept);
  EXPECT_EQ(&pool.TakeOrMake([this]() -> Thing& { return Make(); }), &kept) << "an idle one first";
  // Given back first, this one stands at the front when its node is destroyed, so the next Take
  // has to pass over it to reach the other.
  pool.GiveBack(grown);
  pool.GiveBack(kept);
  grown.GetNode().DestroyNow();
  EXPECT_EQ(pool.Take(), &kept);
  EXPECT_EQ(pool.Take(), nullptr);
}

}  // namespace
}  // namespace kestrow
