/*
 * Checks date arithmetic and its limits, the system clock's zone conversion, the parsing of ISO
 * times and the virtual clock. The last two use the fixture's device clock, whose time and zone
 * offset the tests set themselves.
 */
#include <climits>
#include <cmath>

#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

TEST(DateTime, SpansTheYearsOneToNineThousandNineHundredAndNinetyNine) {
  EXPECT_EQ(DateTime().Iso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 30, 0).AddHours(1).Iso(), "2024-02-29T00:30:00");
  EXPECT_EQ(DateTime(2100, 2, 28).AddDays(1), DateTime(2100, 3, 1));
  EXPECT_EQ((DateTime::UnixEpoch() - DateTime()).Days(), 719162);
  // 719162 days are 62,135,596,800 seconds, more than an int holds, so the result stops at
  // INT_MAX.
  EXPECT_EQ((DateTime::UnixEpoch() - DateTime()).WholeSeconds(), INT_MAX);

  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddDays(NAN), std::out_of_range);
}

TEST(SystemClock, FollowsTheZoneThroughSummerTime) {
  // The rule means UTC+1, and UTC+2 in summer from the last Sunday of March, which in 2025 is the
  // 30th.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  const SystemClock clock;
  EXPECT_EQ(clock.ToLocal({2025, 1, 1, 12}).Hour(), 13);
  EXPECT_EQ(clock.ToLocal({2025, 7, 1, 12}).Hour(), 14);
  EXPECT_EQ(clock.ToUtc({2025, 3, 30, 1, 30}), DateTime(2025, 3, 30, 0, 30)) << "just before the change";
  EXPECT_NEAR((clock.UtcNow() - DateTime::UnixEpoch()).TotalSeconds(),
              static_cast<double>(std::time(nullptr)), 5);
}

using ClockTest = PlatformFixture;

TEST_F(ClockTest, ReadsIsoTimes) {
  DeviceClock().zoneOffset = TimeSpan::FromHours(-2);
  const DateTime moment(2025, 3, 1, 8, 5, 9);
  // A text without a zone is local time at -2 hours: 06:05:09 becomes 08:05:09 UTC. Ticks are 100
  // nanoseconds, so the final digits 89 are dropped. The last two cases are well formed but leave
  // the years 1 to 9999 once converted.
  const std::pair<std::string, std::optional<DateTime>> cases[] = {
      {"2025-03-01T08:05:09Z", moment},
      {" 2025-03-01T11:05:09+03:00\n", moment},
      {"2025-03-01 02:35:09-0530", moment},
      {"2025-03-01T06:05:09", moment},
      {"2025-03-01T08:05:09.123456789Z", moment + TimeSpan::FromTicks(1'234'567)},
      {"2025-03-01", DateTime(2025, 3, 1, 2)},
      {"", {}},
      {"2025-02-30T08:05:09Z", {}},
      {"2025-03-01T24:05:09Z", {}},
      {"2025-03-01T08:05:09+99:00", {}},
      {"2025-03-01T08:05:09Z and more", {}},
      {"0001-01-01T00:00:00+01:00", {}},
      {"9999-12-31T23:00:00", {}},
  };
  for (const auto& [text, utc] : cases) EXPECT_EQ(DeviceClock().ParseUtc(text), utc) << text;
}

TEST_F(ClockTest, TheVirtualClockRunsWithFramesWhateverTheTimeScale) {
  RunSeconds(1);
  DeviceClock().SetUtc({2030, 12, 31, 23, 59, 0});
  DeviceClock().zoneOffset = TimeSpan::FromHours(3);
  Time::SetScale(0);
  RunSeconds(2);
  DeviceClock().Advance(TimeSpan::FromMinutes(1));
  // 23:59:00 plus the two seconds run at scale 0 plus one minute.
  EXPECT_EQ(DeviceClock().UtcNow().Iso(), "2031-01-01T00:00:02");
  EXPECT_EQ(DeviceClock().Now().Iso(), "2031-01-01T03:00:02");
}

}  // namespace
}  // namespace kestrow
