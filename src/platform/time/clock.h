#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/time/date_time.h"

namespace kestrow {

/// The device's date and time.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual TimeSpan OffsetAt(DateTime utc) const = 0;
  /// Seconds since the game started, for timing a call: on a device it runs on within a frame.
  virtual double Uptime() const = 0;

  /// Local time.
  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
  DateTime ToUtc(DateTime local) const;
  /// The moment that an ISO 8601 text names, in UTC. A text without an offset is local time.
  std::optional<DateTime> ParseUtc(std::string_view iso) const;
};

/// The operating system's clock and time zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan OffsetAt(DateTime utc) const override;
  double Uptime() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace kestrow
