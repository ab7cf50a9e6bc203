/*
 * Turns each savable scalar into text and back; the array templates in the header join and split
 * these same texts. Text and Parse must stay in step, because Parse also reads the saves of
 * earlier runs. Parse throws on text that it cannot read in full, which is how a damaged save is
 * noticed.
 */
#include "core/persistence/stored_form.h"

#include <charconv>
#include <cstdlib>

#include <fmt/core.h>

#include "core/util/en_us_culture.h"
#include "platform/time/time_scanner.h"

namespace kestrow::stored_form {
namespace {

// The number must fill the whole text. from_chars stops at the first character that does not fit,
// so "12x" is refused, as are an empty text, a leading space or plus sign, and a value out of the
// type's range.
template <class Number>
Number ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) throw FormatError("expected a number");
  return number;
}

/// "[-][days.]hh:mm:ss[.fffffff]"
TimeSpan ParseTimeSpan(std::string_view text) {
  TimeScanner in(text);
  const int sign = in.Accept("-") ? -1 : 1;
  // This is the days or the hours, and only a following dot tells which. "1.02:03:04" has 1 day
  // and 2 hours, or 93784 seconds; "25:00:00" has no days and is refused for its 25 hours.
  const int first = in.Number(1, 8);
  const bool hasDays = in.Accept(".");
  const std::int64_t days = hasDays ? first : 0;
  const int hours = hasDays ? in.Number(2, 2) : first;
  const int minutes = in.NumberAfter(":", 2, 2);
  const int seconds = in.NumberAfter(":", 2, 2);
  const std::int64_t fraction = in.Fraction().Ticks();
  const std::int64_t wholeSeconds = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
  std::int64_t ticks = 0;
  // A large day count can fit as seconds and still overflow 64 bits as ticks. The sign goes on the
  // seconds and the fraction alike, so "-00:00:01.5" is -1.5 seconds, not -0.5.
  const bool fits = !__builtin_mul_overflow(sign * wholeSeconds, TimeSpan::kTicksPerSecond, &ticks) &&
                    !__builtin_add_overflow(ticks, sign * fraction, &ticks);
  if (!in.Matched() || hours > 23 || minutes > 59 || seconds > 59 || !fits)
    throw FormatError("expected a time span");
  return TimeSpan::FromTicks(ticks);
}

}  // namespace

std::string Text(int value) { return std::to_string(value); }
std::string Text(float value) { return fmt::format("{}", value); }
std::string Text(std::int64_t value) { return std::to_string(value); }
std::string Text(const std::string& value) { return value; }
std::string Text(bool value) { return Text(Helper::ToInt(value)); }
std::string Text(DateTime value) { return en_us::Format(value); }

// The minus is written once in front, so each part is printed without its own sign. Days and
// fraction are left out when zero: -1.5 seconds gives "-00:00:01.5000000".
std::string Text(TimeSpan value) {
  std::string text = value < TimeSpan() ? "-" : "";
  if (value.Days() != 0) text += fmt::format("{}.", std::abs(value.Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(value.Hours()), std::abs(value.Minutes()),
                      std::abs(value.Seconds()));
  const std::int64_t fraction = std::abs(value.Ticks() % TimeSpan::kTicksPerSecond);
  return fraction == 0 ? text : fmt::format("{}.{:07}", text, fraction);
}

template <SavedScalar T>
T Parse(std::string_view text) {
  if constexpr (SavedNumber<T>) return ParseNumber<T>(text);
  if constexpr (OneOf<T, std::string>) return std::string(text);
  if constexpr (OneOf<T, bool>) return Helper::ToBool(Helper::ToInt(text));
  if constexpr (OneOf<T, DateTime>) return Helper::ToDateTime(text);
  if constexpr (OneOf<T, TimeSpan>) return ParseTimeSpan(text);
}

// The header only declares Parse for scalars, so each type needs its instantiation here to link. A
// new SavedScalar type needs a branch above and a line here.
template int Parse<int>(std::string_view);
template float Parse<float>(std::string_view);
template std::int64_t Parse<std::int64_t>(std::string_view);
template std::string Parse<std::string>(std::string_view);
template bool Parse<bool>(std::string_view);
template DateTime Parse<DateTime>(std::string_view);
template TimeSpan Parse<TimeSpan>(std::string_view);

// The pieces are views into `text`, whose characters must outlive them. "1,,2" gives "1", "" and
// "2".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace kestrow::stored_form
