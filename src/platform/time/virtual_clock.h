#pragma once

#include "platform/time/clock.h"

namespace kestrow {

/// A clock that moves only with the engine's frames and when it is told to, so that a run can be repeated.
/// Make it after the engine.
class VirtualClock final : public Clock {
 public:
  /// A Monday noon in the middle of a month, where no day, week or month is about to turn.
  static DateTime DefaultStart() { return {2025, 6, 16, 12, 0, 0}; }

  explicit VirtualClock(DateTime utc = DefaultStart()) { SetUtc(utc); }

  DateTime UtcNow() const override;
  TimeSpan OffsetAt(DateTime) const override { return zoneOffset; }
  double Uptime() const override;

  void SetUtc(DateTime utc);
  void Advance(TimeSpan span) { SetUtc(UtcNow() + span); }

  TimeSpan zoneOffset;

 private:
  DateTime utcWhenSet_;
  double uptimeWhenSet_ = 0;
};

}  // namespace kestrow
