/*
 * Derives the date from the engine's real time: SetUtc pairs a date with the current uptime, and
 * UtcNow adds the seconds passed since.
 */
#include "platform/time/virtual_clock.h"

#include "engine/frame/time.h"

namespace kestrow {

DateTime VirtualClock::UtcNow() const { return utcWhenSet_.AddSeconds(Uptime() - uptimeWhenSet_); }

double VirtualClock::Uptime() const { return Time::Now(TimeBase::Real); }

void VirtualClock::SetUtc(DateTime utc) {
  utcWhenSet_ = utc;
  uptimeWhenSet_ = Uptime();
}

}  // namespace kestrow
