/*
 * Exercises the transaction scope through three stored values that Buy changes together. Some
 * tests replay an action with a kill at each write and ask whether the store then holds the whole
 * action or nothing of it; others make the action fail and compare the values in memory with those
 * in the reopened store. A write shows in memory before it is committed, so a test has to reopen
 * the store to learn what reached the disk. The last tests cover clamped arithmetic and need no
 * store.
 */
#include "core/persistence/save_transaction.h"

#include <chrono>
#include <iostream>

#include "core/persistence/quor_data.h"
#include "core/persistence/quor_data_array.h"
#include "support/game/full_disk.h"
#include "support/game/kill_points.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

class SaveTransactionTest : public PlatformFixture {
 protected:
  SaveTransactionTest() { owned.Set(0, true); }

  /// A purchase: the price, the count of purchases and the item, in three writes.
  void Buy() {
    // The scope opens before the first write and lasts to the end of the method, so the commit
    // comes after the check below. That check needs gold at 5000 on entry (5000 - 1200 = 3800), so
    // a second call works only once the first has been undone.
    const SaveTransaction purchase;
    gold -= 1200;
    ++bought;
    owned.Set(1, true);
    EXPECT_EQ(gold.Value(), 3800) << "a write shows at once";
  }

  QuorInt gold{5000, "Gold"};
  QuorInt bought{0, "Bought"};
  QuorBoolArray owned{{true, false}, "Owned"};
};

TEST_F(SaveTransactionTest, AKillAtAnyWriteFindsAllOfTheActionOrNone) {
  const KillPoints points = KillAtEachWrite(Store(), [&] { Buy(); });
  EXPECT_EQ(points.writes.size(), 3u);
  EXPECT_TRUE(points.FindWholeOrNone());
  EXPECT_EQ(std::get<int>(points.after.at("Gold")), 3800);
  EXPECT_EQ(std::get<std::string>(points.after.at("Owned")), "1,1");
}

// The control for the test above: the same kind of action with no scope must be caught half done,
// or a pass there would prove nothing.
TEST_F(SaveTransactionTest, WithoutOneAKillCanFindHalfOfIt) {
  const KillPoints points = KillAtEachWrite(Store(), [&] {
    gold -= 1200;
    owned.Set(1, true);
  });
  EXPECT_FALSE(points.FindWholeOrNone()) << "the harness sees what it is there to see";
}

TEST_F(SaveTransactionTest, AFailedCommitPutsEveryValueBackInMemoryAsInTheFile) {
  // Keeps the address of the live array, so that a rollback which swapped in a new one would be
  // noticed.
  const std::vector<bool>* live = &owned.Value();
  // The disk is full only inside this block, so the checks and the reopening below run with room
  // again.
  EXPECT_THROW(
      {
        const FullDisk full;
        Buy();
      },
      StoreError);
  EXPECT_EQ(gold.Value(), 5000);
  EXPECT_EQ(gold.ToString(), "5000");
  EXPECT_EQ(bought.Value(), 0);
  EXPECT_THAT(owned.Value(), ElementsAre(true, false));
  EXPECT_EQ(&owned.Value(), live) << "the same live array, as it was";
  Reopen();
  // The defaults differ from the saved values, so 5000 and true, false can only have come from the
  // file.
  const QuorInt goldAfter(0, "Gold");
  const QuorBoolArray ownedAfter({false}, "Owned");
  EXPECT_EQ(goldAfter.Value(), 5000);
  EXPECT_THAT(ownedAfter.Value(), ElementsAre(true, false));
}

TEST_F(SaveTransactionTest, AnExceptionLeavingTheScopeWritesNothing) {
  // Index -1 makes Set throw after gold has already dropped to 3800, so there is a change to undo.
  EXPECT_THROW(
      {
        const SaveTransaction purchase;
        gold -= 1200;
        owned.Set(-1, true);
      },
      std::out_of_range);
  EXPECT_EQ(gold.Value(), 5000);
  Reopen();
  EXPECT_EQ(Store().GetInt("Gold"), 5000);
}

TEST_F(SaveTransactionTest, NestedScopesCommitOnceAtTheOutermost) {
  const KillPoints points = KillAtEachWrite(Store(), [&] {
    const SaveTransaction outer;
    Buy();
    // The inner scope has closed but the outer one has not, and the store already answers with the
    // new value.
    EXPECT_EQ(Store().GetInt("Gold"), 3800);
    bought += 10;
  });
  EXPECT_TRUE(points.FindWholeOrNone());
  EXPECT_EQ(std::get<int>(points.after.at("Bought")), 11);
  gold = 1;
  Reopen();
  EXPECT_EQ(Store().GetInt("Gold"), 1) << "outside a scope each write is on disk at once";
}

TEST_F(SaveTransactionTest, AnInnerScopeThatFailsUndoesTheWholeActionThoughItIsCaught) {
  {
    // This outer scope ends normally, yet the failure inside it must still take back its own
    // bought += 1.
    const SaveTransaction tickets;
    bought += 1;
    try {
      const SaveTransaction reward;
      gold += 100;
      throw std::runtime_error("the reward cannot be given");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(gold.Value(), 5000);
  EXPECT_EQ(bought.Value(), 0);
  Buy();
  EXPECT_EQ(Store().GetInt("Bought"), 1) << "the next action is itself again";
}

TEST_F(SaveTransactionTest, AnActionOfFiveWritesCostsAboutOneFlushedWrite) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the budget is a release build's; the address checker slows the codec some threefold";
#endif
  QuorInt xp(0, "Xp");
  QuorInt diamonds(0, "Diamonds");
  std::vector<double> micros;
  // Since i % 2 == 0 alternates, beginning with true over a stored false, the flag really changes
  // in each round.
  for (int i = 0; i < 2000; ++i) {
    const auto start = std::chrono::steady_clock::now();
    {
      const SaveTransaction payment;
      gold += 1;
      xp += 1;
      diamonds += 1;
      ++bought;
      owned.Set(1, i % 2 == 0);
    }
    // The clock is read after the inner block has closed, so the time includes the commit.
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(micros);
  // The median keeps a few slow disk writes from deciding the result; the worst time is only
  // printed.
  const double median = micros[micros.size() / 2];
  std::cout << "microseconds for five writes in one transaction: median " << median << ", worst "
            << micros.back() << "\n";
  EXPECT_LT(median, 100) << "the budget of one flushed write";
}

TEST(SaturatedDifference, StopsAtTheEndsOfTheRangeAndTakesEvenTheLowestAmount) {
  EXPECT_EQ(SaturatedDifference(0, INT_MIN), INT_MAX) << "where negating the amount would overflow";
  // -5 + 2147483648 is 2147483643, which fits, so the result must be exact and not clamped.
  EXPECT_EQ(SaturatedDifference(-5, INT_MIN), INT_MAX - 4);
  EXPECT_EQ(SaturatedDifference(INT_MIN + 3, 10), INT_MIN);
  EXPECT_EQ(SaturatedDifference(INT_MAX - 3, -10), INT_MAX);
  EXPECT_EQ(SaturatedDifference(1500, 300), 1200);
  EXPECT_EQ(SaturatedDifference(std::int64_t{0}, std::numeric_limits<std::int64_t>::lowest()),
            std::numeric_limits<std::int64_t>::max());
}

TEST(SaturatedProduct, StopsAtTheEndsOfTheRange) {
  EXPECT_EQ(SaturatedProduct(1'500'000'000, 2), INT_MAX);
  EXPECT_EQ(SaturatedProduct(-1'500'000'000, 2), INT_MIN);
  EXPECT_EQ(SaturatedProduct(-1'500'000'000, -2), INT_MAX);
  EXPECT_EQ(SaturatedProduct(300, 5), 1500);
  EXPECT_EQ(SaturatedProduct(2.5f, 2.0f), 5.0f);
}

}  // namespace
}  // namespace kestrow
