/*
 * Scans a text once, copying plain characters and replacing each placeholder. Fill cuts a
 * placeholder into index, width and format, picks the argument, has the Format overloads turn it
 * into text and pads the result. A failure at any of these steps travels up as an empty optional,
 * so FillPlaceholders gives a whole text or nothing, and WithArguments then falls back on the
 * unfilled one. Patterns use US symbols whatever the game's language.
 */
#include "core/localization/text_arguments.h"

#include <charconv>

#include <fmt/core.h>
#include <unicode/decimfmt.h>

#include "engine/text/unicode.h"

namespace kestrow {
namespace {

/// Bounds what a translator's slip can make a placeholder allocate.
constexpr int kLargestNumber = 999;

std::optional<int> ParseSmallNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `from_chars` stops at the first character it cannot use, so `stop == end` turns down "3x". An
  // empty text and 1000 give nothing either.
  const bool valid =
      error == std::errc() && stop == end && number >= -kLargestNumber && number <= kLargestNumber;
  return valid ? std::optional(number) : std::nullopt;
}

/// The part before the first `separator`, and the part after it if there is one.
std::pair<std::string_view, std::optional<std::string_view>> Cut(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<std::string> FormatByPattern(auto number, std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale::getUS(), status);
  icu::DecimalFormat format(icu::UnicodeString::fromUTF8(pattern), symbols, status);
  if (U_FAILURE(status)) return {};
  // ICU by default rounds a half to the even neighbour. This rounds it away from zero, so 2.5
  // under "0" gives 3 and not 2.
  format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  icu::UnicodeString text;
  std::string bytes;
  return format.format(number, text).toUTF8String(bytes);
}

template <class Number>
std::optional<std::string> FormatByLetter(Number number, char letter, std::optional<int> digits) {
  // Without a count there are two decimals: 1250 gives 1,250.00 for "N" and 1,250 for "N0". In the
  // P pattern the percent sign makes ICU multiply by 100, so 0.5 with "P0" gives 50%.
  const std::string decimals = digits == 0 ? "" : "." + std::string(digits.value_or(2), '0');
  const int kind = std::toupper(letter);
  if (kind == 'F') return FormatByPattern(number, "0" + decimals);
  if (kind == 'N') return FormatByPattern(number, "#,##0" + decimals);
  if (kind == 'P') return FormatByPattern(number, "#,##0" + decimals + "%");
  // D and X take whole numbers only; a float falls through to nothing, which fails the whole text.
  // The count is a least width: 7 with "D3" gives 007, and 255 with "X4" gives 00FF.
  if constexpr (std::is_integral_v<Number>) {
    const int width = std::max(digits.value_or(1), 1);
    if (kind == 'D') return FormatByPattern(number, std::string(width, '0'));
    if (letter == 'X') return fmt::format("{:0{}X}", number, width);
    if (letter == 'x') return fmt::format("{:0{}x}", number, width);
  }
  return {};
}

// Not being a template, this overload wins for a string, whose format is ignored.
std::optional<std::string> Format(const std::string& text, std::string_view) { return text; }

template <class Number>
std::optional<std::string> Format(Number number, std::string_view format) {
  if (format.empty()) return fmt::format("{}", number);
  const std::optional<int> digits = ParseSmallNumber(format.substr(1));
  // "N" and "N0" count as a letter format. Anything else, such as "00" or "#,##0.0", goes to ICU
  // as a pattern.
  const bool isLetter = std::isalpha(static_cast<unsigned char>(format.front())) &&
                        (format.size() == 1 || (digits && *digits >= 0));
  return isLetter ? FormatByLetter(number, format.front(), digits) : FormatByPattern(number, format);
}

std::optional<std::string> Format(const TextArgument& argument, std::string_view format) {
  return std::visit([&](const auto& value) { return Format(value, format); }, argument);
}

std::string Padded(const std::string& text, int width) {
  // Width is counted in code points, since an accented letter takes several bytes. A text that is
  // already wider is not cut. With width 3, "5" gets two spaces before it; with -3, two after it.
  const std::string spaces(std::max<long>(std::abs(width) - std::ssize(DecodeUtf8(text)), 0), ' ');
  return width < 0 ? text + spaces : spaces + text;
}

/// Takes what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const TextArgument> arguments) {
  // The colon is cut first, so the comma in {0:#,##0} stays in the format and is not taken for the
  // start of a width.
  const auto [head, format] = Cut(placeholder, ':');
  const auto [indexText, widthText] = Cut(head, ',');
  const std::optional<int> index = ParseSmallNumber(indexText);
  const std::optional<int> width = ParseSmallNumber(widthText.value_or("0"));
  if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return {};
  const std::optional<std::string> text = Format(arguments[*index], format.value_or(""));
  return text ? std::optional(Padded(*text, *width)) : std::nullopt;
}

}  // namespace

std::optional<std::string> FillPlaceholders(std::string_view text, std::span<const TextArgument> arguments) {
  std::string filled;
  while (!text.empty()) {
    // Doubled braces are tested before single ones: "{{0}}" comes out as "{0}" and is not filled.
    const bool escaped = text.starts_with("{{") || text.starts_with("}}");
    if (escaped || (text.front() != '{' && text.front() != '}')) {
      filled += text.front();
      text.remove_prefix(escaped ? 2 : 1);
      continue;
    }
    const auto [placeholder, rest] = Cut(text.substr(1), '}');
    // A lone '}' or a '{' that is never closed gives no value, and so ends the whole fill with
    // nothing.
    const auto value = text.front() == '{' && rest ? Fill(placeholder, arguments) : std::nullopt;
    if (!value) return {};
    filled += *value;
    text = *rest;
  }
  return filled;
}

std::string WithArguments(std::string_view text, std::span<const TextArgument> arguments) {
  if (arguments.empty()) return std::string(text);
  if (text.find("{0}") != text.npos) return FillPlaceholders(text, arguments).value_or(std::string(text));
  // "Level" with 3 gives "Level 3", and an empty text gives just "3". Dereferencing is sound
  // because an empty format yields a text for each type of argument.
  return fmt::format("{}{}{}", text, text.empty() ? "" : " ", *Format(arguments.front(), ""));
}

}  // namespace kestrow
