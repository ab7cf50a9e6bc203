/*
 * Checks the wrappers that tie a value to a key in the store. Wrappers with the same key share the
 * current value, and a write reaches the store at once. Scalars store their default on
 * construction, while arrays wait for their first own write, so the array tests also check when a
 * key appears.
 */
#include "core/persistence/quor_data.h"

#include "core/persistence/quor_data_array.h"
#include "support/game/full_disk.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using QuorDataTest = PlatformFixture;

TEST_F(QuorDataTest, AScalarWritesItsDefaultAtOnceAndKeepsWhatIsStored) {
  QuorInt first(5, "Key");
  EXPECT_EQ(Store().GetInt("Key"), 5);
  // The key already holds 5, so the default 9 is ignored; adding 2 gives 7, which `first` sees
  // too.
  QuorInt second(9, "Key");
  second += 2;
  EXPECT_EQ(first.Value(), 7);

  Store().DeleteAll();
  EXPECT_EQ(first.Value(), 5) << "its own last value";
  EXPECT_FALSE(Store().HasKey("Key"));
  // The store was emptied, so assigning the value that `first` already shows must still write it.
  first = 5;
  EXPECT_EQ(Store().GetInt("Key"), 5);
}

TEST_F(QuorDataTest, AssigningOneWrapperToAnotherCopiesTheValue) {
  QuorString a("a", "A");
  const QuorString b("b", "B");
  a = b;
  EXPECT_TRUE(a == "b");
  EXPECT_EQ(Store().GetString("A"), "b");
}

TEST_F(QuorDataTest, StoredArraysGrowToTheirDefault) {
  const std::pair<std::string, std::string> flat[] = {
      {"1,2", "1,2,9"}, {"", "9,9,9"}, {"1,2,3,4", "1,2,3,4"}};
  for (const auto& [before, after] : flat) {
    Store().Set("Flat" + before, before);
    const QuorIntArray array({9, 9, 9}, "Flat" + before);
    EXPECT_EQ(Store().GetString(array.Key()), after);
    EXPECT_EQ(stored_form::Text(array.Value()), after);
  }
  // The defaults have rows of three and two. In the first case row 0 is too short, so the whole
  // array takes the default's shape: a 7 is added, row 1 is cut to two and the third row goes. In
  // the second, no row is short, so even the extra elements stay.
  const std::pair<std::string, std::string> jagged[] = {
      {"1,2|3,4,5,6|9", "1,2,7|3,4"}, {"1,2,3|4,5,6|9", "1,2,3|4,5,6|9"}, {"1,2,3", "1,2,3|8,8"}};
  for (const auto& [before, after] : jagged) {
    Store().Set(before, before);
    const QuorInt2DArray array({{7, 7, 7}, {8, 8}}, before);
    EXPECT_EQ(Store().GetString(array.Key()), after);
    EXPECT_EQ(stored_form::Text(array.Value()), after);
  }
}

TEST_F(QuorDataTest, AnArrayIsStoredOnlyByItsOwnWrites) {
  QuorIntArray array({1, 2}, "Key");
  array.Value()[0] = 5;
  EXPECT_FALSE(Store().HasKey("Key"));
  // An index past the end appends, so 10 becomes element 2. The write stores the whole array,
  // including the 5 changed in memory above.
  array.Set(10, 3);
  EXPECT_EQ(Store().GetString("Key"), "5,2,3");

  const QuorIntArray twin({0}, "Key");
  // Setting existing elements while looping over them does not disturb the loop, and the twin sees
  // the results.
  for (int index = 0; const int value : array) array.Set(index++, value * 2);
  EXPECT_THAT(twin.Value(), ElementsAre(10, 4, 6));
}

TEST_F(QuorDataTest, ABadIndexChangesNothing) {
  QuorBoolArray flags({true}, "Flags");
  QuorInt2DArray rows({{1, 2}, {3}}, "Rows");
  EXPECT_THROW(flags[1], std::out_of_range);
  EXPECT_THROW(flags.Set(-1, true), std::out_of_range);
  EXPECT_THROW(rows[1][1], std::out_of_range);
  // Unlike the flat array, an array of rows does not grow: an index one past the end of a row
  // throws.
  EXPECT_THROW(rows.Set(1, 1, 0), std::out_of_range);
  EXPECT_THROW(rows.SetRow(2, {}), std::out_of_range);
  EXPECT_FALSE(Store().HasKey("Flags") || Store().HasKey("Rows"));
  rows.Set(0, 1, 9);
  EXPECT_EQ(Store().GetString("Rows"), "1,9|3");
}

TEST_F(QuorDataTest, AddingToAnElementStopsAtTheEndsOfItsRange) {
  // INT_MAX - 1 plus 5 would overflow, so it stops at INT_MAX; the second element does the same at
  // INT_MIN.
  QuorIntArray counts({INT_MAX - 1, INT_MIN + 1, 4}, "Counts");
  counts.AddTo(0, 5);
  counts.AddTo(1, -5);
  counts.AddTo(2, -6);
  EXPECT_THAT(counts.Value(), ElementsAre(INT_MAX, INT_MIN, -2));
  EXPECT_EQ(Store().GetString("Counts"), fmt::format("{},{},-2", INT_MAX, INT_MIN));
  EXPECT_THROW(counts.AddTo(3, 1), std::out_of_range) << "unlike Set, it never appends";
}

TEST_F(QuorDataTest, AFailedWriteLeavesTheEarlierValue) {
  QuorInt gold(5, "Gold");
  QuorIntArray items({1}, "Items");
  const auto onFullDisk = [](const Action& write) {
    // Lives just for the write and is destroyed as the exception leaves, before the values are
    // checked.
    const FullDisk full;
    write();
  };
  EXPECT_THROW(onFullDisk([&] { gold = 6; }), StoreError);
  EXPECT_THROW(onFullDisk([&] { items.Add(2); }), StoreError);
  EXPECT_EQ(gold.Value(), 5);
  EXPECT_THAT(items.Value(), ElementsAre(1));
}

}  // namespace
}  // namespace kestrow
