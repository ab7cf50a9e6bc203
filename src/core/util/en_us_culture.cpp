/*
 * Writes and reads dates in the American order of month, day and year, independent of any locale.
 * Parse takes the fields from left to right through one scanner.
 */
#include "core/util/en_us_culture.h"

#include <fmt/core.h>

#include "platform/time/time_scanner.h"

namespace kestrow::en_us {

std::string Format(DateTime time) {
  const CivilTime c = time.Civil();
  // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", c.month, c.day, c.year, (c.hour + 11) % 12 + 1,
                     c.minute, c.second, c.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> Parse(std::string_view text) {
  TimeScanner in(text);
  CivilTime civil;
  civil.month = in.Number(1, 2);
  civil.day = in.NumberAfter("/", 1, 2);
  civil.year = in.NumberAfter("/", 4, 4);
  if (!in.AtEnd()) {
    civil.hour = in.NumberAfter(" ", 1, 2);
    civil.minute = in.NumberAfter(":", 2, 2);
    if (in.Accept(":")) civil.second = in.Number(2, 2);
    if (civil.hour <= 12 && in.Accept(" AM")) {
      // 12 AM becomes hour 0; below, 12 PM stays 12.
      civil.hour %= 12;
    } else if (civil.hour <= 12 && in.Accept(" PM")) {
      civil.hour = civil.hour % 12 + 12;
    }
  }
  return in.Matched() ? DateTime::From(civil) : std::nullopt;
}

}  // namespace kestrow::en_us
