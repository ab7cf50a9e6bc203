/*
 * Holds the checked arithmetic of spans: results that 64 bits cannot hold throw instead of
 * wrapping.
 */
#include "platform/time/time_span.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace kestrow {
namespace {

void ExpectFits(bool fits) {
  if (!fits) throw std::out_of_range("a time span is too long");
}

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t unit) {
  const double ticks = count * static_cast<double>(unit);
  // Tested before rounding, as llround has no defined result out of range. NaN fails the
  // comparison too.
  ExpectFits(std::abs(ticks) < 0x1p63);
  return TimeSpan(std::llround(ticks));
}

int TimeSpan::WholeSeconds() const {
  // Clamped before the cast: 2,000 years, about 63 billion seconds, give INT_MAX.
  return static_cast<int>(std::clamp<std::int64_t>(ticks_ / kTicksPerSecond, INT_MIN, INT_MAX));
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  ExpectFits(!__builtin_add_overflow(a.ticks_, b.ticks_, &a.ticks_));
  return a;
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  ExpectFits(!__builtin_sub_overflow(a.ticks_, b.ticks_, &a.ticks_));
  return a;
}

}  // namespace kestrow
