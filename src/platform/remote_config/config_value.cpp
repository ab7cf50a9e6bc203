/*
 * Converts the text of a remote value to a number or a truth value, and throws when the whole text
 * does not fit the type.
 */
#include "platform/remote_config/config_value.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace kestrow {
namespace {

template <class Number>
Number ParseWhole(const std::string& text) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping early is an error too: "12a" stops at the "a". "2147483648" passes as Long but is out
  // of range for Int.
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument("the remote value is not a whole number in range");
  }
  return number;
}

}  // namespace

std::int64_t ConfigValue::Long() const { return ParseWhole<std::int64_t>(text_); }

int ConfigValue::Int() const { return ParseWhole<int>(text_); }

bool ConfigValue::Bool() const {
  std::string lower = text_;
  // tolower is undefined for negative values, which a plain char may hold.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  throw std::invalid_argument("the remote value is neither true nor false");
}

}  // namespace kestrow
