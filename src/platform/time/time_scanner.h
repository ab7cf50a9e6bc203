#pragma once

#include <string_view>

#include "platform/time/time_span.h"

namespace kestrow {

/// Reads the fields of a written date or time from left to right. After the first mismatch every read
/// gives 0, so a parser states its grammar straight through and asks `Matched` once at the end.
class TimeScanner {
 public:
  /// White space round the text is ignored.
  explicit TimeScanner(std::string_view text);

  /// Takes `literal` if it comes next.
  bool Accept(std::string_view literal);
  void Expect(std::string_view literal);
  /// A run of `fewest` to `most` digits, `most` being 9 at most.
  int Number(int fewest, int most);
  /// Reads `separator` and then the number.
  int NumberAfter(std::string_view separator, int fewest, int most);
  /// A point and the digits of a second's fraction, if they come next. Digits finer than a tick are dropped.
  TimeSpan Fraction();

  bool AtEnd() const { return rest_.empty(); }
  bool Matched() const { return !failed_ && AtEnd(); }

 private:
  bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
  int TakeDigit();
  void Fail();

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace kestrow
