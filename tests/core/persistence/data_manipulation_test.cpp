/*
 * Pins the stored form of the supported types and the behaviour of the codec above the store.
 * ForEachSample pairs values with their exact forms; one test writes them in a process that is
 * killed and reads them back in another, and a second damages them. The rest cover refused input,
 * increments, the cache and its single-element writes, and the Helper conversions.
 */
#include "core/persistence/data_manipulation.h"

#include <climits>
#include <csignal>

#include "engine/math/random.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using Codec = DataManipulation;
using std::vector;
using Long = std::int64_t;
using Text = std::string;

/// Calls `visit(value, storedForm)` for each of the 21 types, and for the forms that have corners.
void ForEachSample(auto visit) {
  const DateTime afternoon(2025, 3, 7, 16, 5, 9);
  const TimeSpan halfHour = TimeSpan::FromMinutes(30);
  visit(-7, -7);
  visit(0.1f, 0.1f);
  // A 64-bit number is stored as text, unlike an int, and a bool as 1 or 0.
  visit(Long{INT64_MIN}, "-9223372036854775808");
  visit(Text("a,b|c"), "a,b|c");
  visit(Text(), "");
  visit(true, 1);
  visit(false, 0);
  visit(afternoon, "3/7/2025 4:05:09 PM");
  visit(DateTime(), "1/1/0001 12:00:00 AM");
  visit(DateTime(999, 12, 31, 12, 0, 0), "12/31/0999 12:00:00 PM");
  // 93784.5 seconds are 1 day, 2 hours, 3 minutes and 4.5 seconds. The fraction has seven digits,
  // one for each power of ten down to a tick.
  visit(TimeSpan::FromSeconds(93784.5), "1.02:03:04.5000000");
  visit(TimeSpan::FromTicks(-1), "-00:00:00.0000001");
  // The lowest count of ticks has no positive counterpart, so a formatter that negates it first
  // would overflow.
  visit(TimeSpan::FromTicks(INT64_MIN), "-10675199.02:48:05.4775808");
  visit(vector<int>{}, "");
  visit(vector{1, -2}, "1,-2");
  visit(vector<Long>{5'000'000'000}, "5000000000");
  visit(vector{0.1f, 2.0f, 1e30f}, "0.1,2,1e+30");
  visit(vector<Text>{"", " a", ""}, ", a,");
  visit(vector{true, false}, "1,0");
  visit(vector{afternoon, afternoon}, "3/7/2025 4:05:09 PM,3/7/2025 4:05:09 PM");
  visit(vector{halfHour}, "00:30:00");
  // An empty text reads back as a list without elements. After a bar, though, as in "a,b|" below,
  // it is a row holding one empty string.
  visit(vector<vector<int>>{}, "");
  visit(vector<vector<int>>{{1, 2}, {3}}, "1,2|3");
  visit(vector<vector<Long>>{{1}, {2}}, "1|2");
  visit(vector<vector<float>>{{1.5f}, {2}}, "1.5|2");
  visit(vector<vector<Text>>{{"a", "b"}, {""}}, "a,b|");
  visit(vector<vector<bool>>{{true}, {false, true}}, "1|0,1");
  visit(vector<vector<DateTime>>{{afternoon}, {afternoon}}, "3/7/2025 4:05:09 PM|3/7/2025 4:05:09 PM");
  visit(vector<vector<TimeSpan>>{{halfHour}, {halfHour}}, "00:30:00|00:30:00");
}

TEST(CodecDeathTest, AnotherProcessReadsTheExactStoredFormsEvenAfterAKill) {
  const TemporaryFolder folder;
  const auto writeAndDie = [&] {
    const Platform platform({.dataFolder = folder.Path()});
    int key = 0;
    ForEachSample([&](const auto& value, const StoredValue&) { Codec::Save(std::to_string(++key), value); });
    // SIGKILL runs no destructors, so whatever the parent finds must have reached the disk during
    // Save itself.
    raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

  const Platform platform({.dataFolder = folder.Path()});
  int count = 0;
  // Keys are numbered by position, so both passes must visit the samples in the same order. Some
  // samples equal T(), where GetData would give the same answer for an absent key; the check of
  // the stored form covers those.
  ForEachSample([&]<class T>(const T& value, const StoredValue& form) {
    const std::string key = std::to_string(++count);
    EXPECT_THAT(platform.store.Find(key), testing::Pointee(form)) << key;
    EXPECT_TRUE(Codec::GetData(key, T()) == value) << key;
  });
}

using CodecTest = PlatformFixture;

TEST_F(CodecTest, RefusesWhatDoesNotParseAndLeavesItStored) {
  const auto expectRefused = [&]<class T>(const T& fallback, std::initializer_list<StoredValue> forms) {
    for (const StoredValue& form : forms) {
      // Written straight to the store, since Save could not produce these forms.
      Store().Set("Key", form);
      EXPECT_THAT([&] { Codec::GetData("Key", fallback); },
                  testing::ThrowsMessage<FormatError>(testing::HasSubstr("\"Key\"")))
          << testing::PrintToString(form);
      EXPECT_EQ(*Store().Find("Key"), form);
    }
  };
  // The type must match as well as the value: an int is refused as text or as a float, and a
  // 64-bit number is refused as an int.
  expectRefused(0, {"1", 1.0f});
  // The third text is one above the highest 64-bit value.
  expectRefused(Long(), {"", "12x", "9223372036854775808", 12});
  expectRefused(DateTime(), {"", "2/30/2025 1:00:00 PM", "1/1/2025 13:00:00 PM", "1/1/0000 1:00:00 AM"});
  expectRefused(TimeSpan(), {"", "24:00:00", "00:60:00", "99999999.00:00:00", "00:00:00."});
  expectRefused(vector<int>(), {"1,", "1.5", "2147483648"});
  expectRefused(vector<bool>(), {"true"});
  expectRefused(vector<vector<int>>(), {"1,2||3"});
}

TEST_F(CodecTest, MangledTextEitherParsesOrRaisesAFormatError) {
  RandomSource random;
  const Text alphabet = "0199-+.,|/: eTZAPM\xff";
  int refused = 0;
  ForEachSample([&]<class T>(const T&, const StoredValue& form) {
    // Samples that are not stored as text skip the loop.
    for (int round = 0; round < 200 && std::holds_alternative<Text>(form); ++round) {
      Text text = std::get<Text>(form);
      text.replace(random.Range(0, static_cast<int>(text.size())), random.Range(0, 3), random.Range(0, 12),
                   random.Pick(alphabet));
      Store().Set("Key", text);
      try {
        Codec::GetData("Key", T());
      } catch (const FormatError&) {
        ++refused;
      }
    }
  });
  // Proves that the damage really breaks texts; without it, a parser that accepted everything
  // would pass.
  EXPECT_GT(refused, 1000);
}

// The stored form ends at whole seconds. Until the restart the cache still answers with the extra
// 0.9.
TEST_F(CodecTest, ADateKeepsItsFractionOnlyWithinTheRun) {
  const DateTime whole(2025, 3, 7, 0, 5, 9);
  Codec::Save("Date", whole.AddSeconds(0.9));
  EXPECT_EQ(Codec::GetData("Date", DateTime()), whole.AddSeconds(0.9));
  Reopen();
  EXPECT_EQ(Codec::GetData("Date", DateTime()), whole);
}

TEST_F(CodecTest, IncrementsCountAMissingKeyAsZero) {
  for (int i = 0; i < 2; ++i) {
    // The first round starts from zero and stores INT_MAX - 1; the second would overflow and stops
    // at INT_MAX.
    Codec::Save("Int", INT_MAX - 1, true);
    Codec::Save("Float", 0.5f, true);
    Codec::Save("Long", Long{3'000'000'000}, true);
  }
  EXPECT_EQ(Codec::GetData("Int", 0), INT_MAX);
  EXPECT_EQ(Codec::GetData("Float", 0.0f), 1.0f);
  EXPECT_EQ(Store().GetString("Long"), "6000000000");
}

TEST_F(CodecTest, TheCacheAnswersOnlyForKeysThatTheStoreHolds) {
  EXPECT_EQ(Codec::GetData("Key", 1), 1);
  EXPECT_EQ(Codec::GetData("Key", 2), 2);
  // A default goes to the store but leaves the cache alone. The 1 cached by the first read, unused
  // while the store had no such key, now answers instead of 3.
  Codec::Save("Key", 3, false, /*isDefault=*/true);
  EXPECT_EQ(Codec::GetData("Key", 0), 1) << "the first default is still cached";
  EXPECT_THROW(Codec::GetData("Key", false), std::bad_any_cast);
  // Removes both copies, or the next read would give 3 or 1 instead of its default.
  Codec::Clear("Key");
  EXPECT_EQ(Codec::GetData("Key", 4), 4);
  Codec::ClearAll();
  Store().Set("Key", 5);
  EXPECT_EQ(Codec::GetData("Key", 0), 5);
}

TEST_F(CodecTest, SaveAtIndexChangesOneCachedElement) {
  EXPECT_THROW(Codec::SaveAtIndex("Key", 9), std::out_of_range);
  Codec::Save("Key", vector{1, 2});
  Codec::SaveAtIndex("Key", 9, 1);
  // An index just past the end is ignored without an exception and appends nothing, while a
  // negative one throws. The value must have the element type of the cached array, hence the
  // failed cast for a bool.
  Codec::SaveAtIndex("Key", 8, 2);
  EXPECT_THROW(Codec::SaveAtIndex("Key", 7, -1), std::out_of_range);
  EXPECT_THROW(Codec::SaveAtIndex("Key", true), std::bad_any_cast);
  EXPECT_EQ(Store().GetString("Key"), "1,9");
}

TEST(Conversions, FollowTheTypeOfTheirArgument) {
  EXPECT_TRUE(Helper::ToBool(1) && Helper::ToBool("TRUE") && Helper::ToBool(Text("true")));
  // Only 1 and the word true, in either case, count as true. An argument already of the target
  // type is not passed through: true gives false here, and ToInt(7) gives 0.
  EXPECT_FALSE(Helper::ToBool(2) || Helper::ToBool("yes") || Helper::ToBool(true));
  EXPECT_THAT((vector{Helper::ToInt(true), Helper::ToInt("-12"), Helper::ToInt(7)}),
              testing::ElementsAre(1, -12, 0));
  EXPECT_THROW(Helper::ToInt("1.5"), FormatError);
  EXPECT_EQ(Helper::ToDateTime("12/18/2026 9:48 AM"), DateTime(2026, 12, 18, 9, 48));
}

}  // namespace
}  // namespace kestrow
