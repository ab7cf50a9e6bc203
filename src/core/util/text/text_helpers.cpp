/*
 * Changes letter case, reads integers, and fills in or formats short texts. Case mapping goes
 * through ICU strings and back to UTF-8, since a letter may take several bytes. No function here
 * keeps state between calls.
 */
#include "core/util/text/text_helpers.h"

#include <charconv>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kestrow::Helper {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

}  // namespace

std::string ToUpperCase(std::string_view str, std::string_view language) {
  const icu::Locale locale(std::string(language).c_str());
  const auto upper = [&](std::string_view part) {
    return ToUtf8(icu::UnicodeString::fromUTF8(part).toUpper(locale));
  };
  std::string changed;
  // Each round handles the text up to the next '>': "a<br>b" adds "A" and "<br>", and the rest,
  // "B", follows after the loop.
  for (size_t close = str.find('>'); close != std::string_view::npos; close = str.find('>')) {
    // Without a '<' before it, rfind gives npos and the minimum is `close`, so a lone '>' is
    // copied by itself.
    const size_t open = std::min(str.rfind('<', close), close);
    changed += upper(str.substr(0, open));
    changed += str.substr(open, close + 1 - open);
    str.remove_prefix(close + 1);
  }
  return changed + upper(str);
}

std::string ToPascalCase(std::string_view str) {
  return ToUtf8(icu::UnicodeString::fromUTF8(str).toTitle(nullptr, icu::Locale::getUS()));
}

std::optional<int> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and is refused, not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Refuses leftovers, as in "12a", and numbers that do not fit an int.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::string Replace(std::string text, std::string_view marker, std::string_view value) {
  if (marker.empty()) return text;
  // Goes on behind the inserted value, so a value that contains the marker cannot loop forever.
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

std::string MinutesAndSeconds(int totalSeconds) {
  // Minutes do not wrap into hours: 3661 gives "61:01".
  return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

}  // namespace kestrow::Helper
