#pragma once

#include <compare>
#include <cstdint>

namespace kestrow {

/// A signed length of calendar time, in ticks of 100 ns. What does not fit throws std::out_of_range.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double milliseconds) { return Of(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  /// The fields of a countdown: 26.5 hours are 1 day, 2 hours and 30 minutes. Each has the span's sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return In(kTicksPerDay); }
  double TotalHours() const { return In(kTicksPerHour); }
  double TotalMinutes() const { return In(kTicksPerMinute); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  /// Without the fraction, and held to what an int takes: the time since a date never set is 2,000 years.
  int WholeSeconds() const;

  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan span) { return TimeSpan() - span; }
  friend auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static TimeSpan Of(double count, std::int64_t unit);
  double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  std::int64_t ticks_ = 0;
};

}  // namespace kestrow
