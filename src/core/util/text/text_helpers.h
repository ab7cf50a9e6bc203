#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/data/record.h"
#include "platform/time/time_span.h"

namespace kestrow::Helper {

// Case follows English rules whatever the player's language. Texts are UTF-8.
/// By the rules of `language` (an ISO 639 code: Turkish capitals a dotted i as İ), leaving tags such as
/// "<br>" as they are, or a label would no longer know them.
std::string ToUpperCase(std::string_view str, std::string_view language = "en");
/// "hELLO wORLD" becomes "Hello World".
std::string ToPascalCase(std::string_view str);

/// Without the white space at its ends.
constexpr std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

/// A decimal integer, perhaps signed and with white space round it; none for any other text.
std::optional<int> ParseInteger(std::string_view text);

/// Puts `value` in place of every `marker`, such as the "XX" of a localised text.
std::string Replace(std::string text, std::string_view marker, std::string_view value);

/// A count of seconds, 0 or more, as a clock's minutes and seconds: "01:05".
std::string MinutesAndSeconds(int totalSeconds);

template <class List>
std::string Join(List&& array, std::string_view separator) {
  std::string joined;
  for (std::string_view before; const auto& element : array) {
    joined += fmt::format("{}{}", before, element);
    before = separator;
  }
  return joined;
}

/// A plain record that can write itself as JSON and be read back.
template <class T>
concept JsonRecord = requires(const T& value, const Record& record) {
  { value.ToJson() } -> std::same_as<std::string>;
  { T::Read(record) } -> std::same_as<T>;
};

std::string ToJson(const JsonRecord auto& obj) { return obj.ToJson(); }

/// The elements' JSON texts with "|" between them.
template <JsonRecord T>
std::string ToJson(const std::vector<T>& lis) {
  return Join(lis | std::views::transform(&T::ToJson), "|");
}

/// Throws RecordError for a text that is not such a record.
template <JsonRecord T>
T FromJson(std::string_view jsonFile) {
  return T::Read(Record::Parse(jsonFile, "JSON text"));
}

inline double ConvertTimeToSecond(TimeSpan span) { return span.TotalSeconds(); }

/// The game keeps no index of its files, so the answer is always empty.
inline std::string WhereIs(std::string_view /*file*/, std::string_view /*type*/) { return {}; }

}  // namespace kestrow::Helper
