/*
 * Converts between calendar fields and a tick count that starts at 1 January of year 1. From
 * validates the fields and counts days from that date, and Civil adds the whole days back to it.
 * Sums and differences with a span go through operator+, which guards the range.
 */
#include "platform/time/date_time.h"

#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

namespace kestrow {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
// The first tick past the range: 3,652,059 days, or about 3.2e18 ticks, which fits 64 bits.
constexpr TimeSpan kWholeRange =
    TimeSpan::FromTicks((kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay);

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

bool FieldsInRange(const CivilTime& c) {
  return Within(c.year, 1, 9999) && Within(c.month, 1, 12) && Within(c.day, 1, 31) && Within(c.hour, 0, 23) &&
         Within(c.minute, 0, 59) && Within(c.second, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<DateTime> time = From({year, month, day, hour, minute, second});
  if (!time) throw std::out_of_range("there is no such date or time");
  *this = *time;
}

std::optional<DateTime> DateTime::From(const CivilTime& civil) {
  const chrono::year_month_day date = chrono::year(civil.year) / civil.month / civil.day;
  // Both tests are needed. chrono keeps a month or day in a single byte, so 257 might pass as 1
  // without the range test, while only ok() knows that 30 February does not exist.
  if (!FieldsInRange(civil) || !date.ok()) return std::nullopt;
  const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
  // 2 January of year 1 at 08:05:09 has days = 1 and gives ((24 + 8) * 60 + 5) * 60 + 9 = 115,509
  // seconds. `days` is 64 bits wide, which keeps the products from overflowing an int.
  const std::int64_t seconds = ((days * 24 + civil.hour) * 60 + civil.minute) * 60 + civil.second;
  return DateTime() + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond);
}

CivilTime DateTime::Civil() const {
  const chrono::year_month_day date = kFirstDay + chrono::days(sinceMinimum_.Days());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = Hour(),
          .minute = Minute(),
          .second = Second()};
}

std::string DateTime::IsoDate() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

std::string DateTime::IsoTime() const { return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second()); }

DateTime operator+(DateTime time, TimeSpan span) {
  time.sinceMinimum_ = time.sinceMinimum_ + span;
  if (time.sinceMinimum_ < TimeSpan() || time.sinceMinimum_ >= kWholeRange) {
    throw std::out_of_range("a date lies outside the years 1 to 9999");
  }
  return time;
}

}  // namespace kestrow
