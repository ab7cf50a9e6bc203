/*
 * Consumes a view from the front. The text is not copied and must outlive the scanner; a mismatch
 * empties the view, so later reads find no digit and give 0.
 */
#include "platform/time/time_scanner.h"

namespace kestrow {

TimeScanner::TimeScanner(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first != std::string_view::npos) rest_ = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool TimeScanner::Accept(std::string_view literal) {
  // An empty literal matches anywhere, which lets NumberAfter work without a separator.
  if (!rest_.starts_with(literal)) return false;
  rest_.remove_prefix(literal.size());
  return true;
}

void TimeScanner::Expect(std::string_view literal) {
  if (!Accept(literal)) Fail();
}

int TimeScanner::Number(int fewest, int most) {
  int value = 0;
  int digits = 0;
  for (; digits < most && AtDigit(); ++digits) value = value * 10 + TakeDigit();
  if (digits < fewest) Fail();
  return value;
}

int TimeScanner::NumberAfter(std::string_view separator, int fewest, int most) {
  Expect(separator);
  return Number(fewest, most);
}

TimeSpan TimeScanner::Fraction() {
  if (!Accept(".")) return {};
  if (!AtDigit()) Fail();
  std::int64_t ticks = 0;
  // ".123" gives 1,000,000 + 200,000 + 30,000 ticks. From the eighth digit on `worth` is 0, so
  // further digits are consumed but add nothing.
  for (std::int64_t worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10)
    ticks += worth * TakeDigit();
  return TimeSpan::FromTicks(ticks);
}

int TimeScanner::TakeDigit() {
  const int digit = rest_[0] - '0';
  rest_.remove_prefix(1);
  return digit;
}

void TimeScanner::Fail() {
  failed_ = true;
  rest_ = {};
}

}  // namespace kestrow
