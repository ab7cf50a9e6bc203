/*
 * Reads stored texts as numbers, flags and dates; ToBool takes whatever is not "true" as false
 * instead of failing.
 */
#include "core/persistence/conversions.h"

#include <algorithm>

#include "core/persistence/stored_form.h"
#include "core/util/en_us_culture.h"
#include "platform/time/iso_time.h"

namespace kestrow::Helper {

int ToInt(std::string_view text) { return stored_form::Parse<int>(text); }

bool ToBool(std::string_view text) {
  const auto sameLetter = [](char written, char lower) {
    // Shifts an ASCII letter to its capital: 't' - 'a' + 'A' is 'T'.
    return written == lower || written == lower - 'a' + 'A';
  };
  return std::ranges::equal(text, std::string_view("true"), sameLetter);
}

DateTime ToDateTime(std::string_view dateString) {
  // The en-US reading comes first, so it wins for a text that both would accept.
  if (const std::optional<DateTime> time = en_us::Parse(dateString)) return *time;
  const std::optional<IsoTime> iso = IsoTime::Parse(dateString);
  if (!iso) throw FormatError("expected a date");
  return iso->time;
}

}  // namespace kestrow::Helper
