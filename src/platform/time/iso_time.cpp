/*
 * Parses in one pass over a TimeScanner: date, optional time, fraction, then offset. Mismatches
 * are not tested on the way, so nothing read counts until Matched has been asked.
 */
#include "platform/time/iso_time.h"

#include <cmath>
#include <stdexcept>

#include "platform/time/time_scanner.h"

namespace kestrow {
namespace {

constexpr int kWidestOffsetHours = 14;

// Empty means that no offset was written, which differs from the zero that "Z" gives.
std::optional<TimeSpan> ReadOffset(TimeScanner& in) {
  if (in.AtEnd()) return std::nullopt;
  if (in.Accept("Z") || in.Accept("z")) return TimeSpan();
  const bool behind = in.Accept("-");
  const int hours = in.NumberAfter(behind ? "" : "+", 2, 2);
  // The colon and the minutes are optional: "+05", "+0530" and "+05:30" all pass, and "-03:30"
  // gives -(3 * 60 + 30) = -210 minutes.
  const int minutes = in.Accept(":") || !in.AtEnd() ? in.Number(2, 2) : 0;
  return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
}

}  // namespace

std::optional<IsoTime> IsoTime::Parse(std::string_view text) {
  TimeScanner in(text);
  CivilTime civil{
      .year = in.Number(4, 4), .month = in.NumberAfter("-", 2, 2), .day = in.NumberAfter("-", 2, 2)};
  if (in.Accept("T") || in.Accept(" ")) {
    civil.hour = in.Number(2, 2);
    civil.minute = in.NumberAfter(":", 2, 2);
    if (in.Accept(":")) civil.second = in.Number(2, 2);
  }
  const TimeSpan fraction = in.Fraction();
  const std::optional<TimeSpan> offset = ReadOffset(in);
  const std::optional<DateTime> time = DateTime::From(civil);
  if (!in.Matched() || !time) return std::nullopt;
  if (offset && std::abs(offset->TotalHours()) > kWidestOffsetHours) return std::nullopt;
  try {
    // "2025-03-01T01:00+03:00" becomes 22:00 on 28 February. Near year 1 or 9999 this step can
    // leave the range and throw.
    return IsoTime{*time + fraction - offset.value_or(TimeSpan()), offset.has_value()};
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace kestrow
