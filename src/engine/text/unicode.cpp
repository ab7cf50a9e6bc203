#include "engine/text/unicode.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

using BreakerFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

bool IsRightToLeftLetter(char32_t code) {
  const UCharDirection direction = u_charDirection(code);
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

icu::UnicodeString ToUtf16(std::u32string_view text) {
  icu::UnicodeString units;
  for (const char32_t code : text) units.append(static_cast<UChar32>(code));
  return units;
}

std::unique_ptr<icu::BreakIterator> MakeBreaker(BreakerFactory factory) {
  UErrorCode status = U_ZERO_ERROR;
  // Strict rules keep small kana and the long-vowel mark off the start of a line.
  std::unique_ptr<icu::BreakIterator> breaker(factory(icu::Locale("ja@lb=strict"), status));
  if (U_FAILURE(status))
    throw FatalError(std::string("cannot load ICU's text rules: ") + u_errorName(status));
  return breaker;
}

/// Counted in code points; the text's end is the last, and its start is left out.
std::vector<size_t> Boundaries(icu::BreakIterator& breaker, std::u32string_view text) {
  const icu::UnicodeString units = ToUtf16(text);
  breaker.setText(units);
  std::vector<size_t> boundaries;
  size_t codePoints = 0;
  for (int from = breaker.first(), to = breaker.next(); to != icu::BreakIterator::DONE;
       from = to, to = breaker.next()) {
    codePoints += units.countChar32(from, to - from);
    boundaries.push_back(codePoints);
  }
  return boundaries;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  std::u32string codes;
  for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) codes += units.char32At(at);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  return ToUtf16(text).toUTF8String(bytes);
}

std::vector<std::u32string_view> SplitCharacters(std::u32string_view text) {
  static const auto breaker = MakeBreaker(icu::BreakIterator::createCharacterInstance);
  std::vector<std::u32string_view> characters;
  size_t start = 0;
  for (const size_t end : Boundaries(*breaker, text)) {
    characters.push_back(text.substr(start, end - start));
    start = end;
  }
  return characters;
}

// Arabic and Hebrew come in visual order, where a break of ours would put the sentence's end on the first
// line.
std::vector<bool> LineBreakOpportunities(std::u32string_view text) {
  static const auto breaker = MakeBreaker(icu::BreakIterator::createLineInstance);
  const bool keepsItsLines = std::ranges::any_of(text, IsRightToLeftLetter);
  std::vector<bool> opportunities(text.size());
  for (const size_t boundary : Boundaries(*breaker, text)) {
    if (boundary >= text.size()) break;
    opportunities[boundary] = !keepsItsLines || boundary == 0 || text[boundary - 1] == U'\n';
  }
  return opportunities;
}

}  // namespace kestrow
