#pragma once

#include <compare>
#include <optional>
#include <string>

#include "platform/time/time_span.h"

namespace kestrow {

/// What a calendar and a clock on the wall show. Months and days count from 1.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// A date with a time of day, from year 1 to 9999, to 100 ns; leaving that range throws std::out_of_range.
/// It carries no zone: whoever keeps one knows whether it is local or UTC, and Clock converts.
class DateTime {
 public:
  /// The minimum date, 1 January of year 1, which the game uses for "never".
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Empty when there is no such date or time.
  static std::optional<DateTime> From(const CivilTime& civil);
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  CivilTime Civil() const;
  int Year() const { return Civil().year; }
  int Month() const { return Civil().month; }
  int Day() const { return Civil().day; }  ///< Of the month.
  int Hour() const { return sinceMinimum_.Hours(); }
  int Minute() const { return sinceMinimum_.Minutes(); }
  int Second() const { return sinceMinimum_.Seconds(); }
  int Millisecond() const { return sinceMinimum_.Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(sinceMinimum_.Ticks() % TimeSpan::kTicksPerDay); }
  /// The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  std::string IsoDate() const;  ///< "2025-03-01"
  std::string IsoTime() const;  ///< "08:05:09"
  std::string Iso() const { return IsoDate() + "T" + IsoTime(); }

  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
  friend TimeSpan operator-(DateTime a, DateTime b) { return a.sinceMinimum_ - b.sinceMinimum_; }
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  TimeSpan sinceMinimum_;
};

}  // namespace kestrow
