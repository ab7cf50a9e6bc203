#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace kestrow {

/// A remote value. All of them travel as text; a reader that cannot convert it throws std::invalid_argument.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  std::int64_t Long() const;
  /// Also throws when the number does not fit.
  int Int() const;
  /// "true" or "1", "false" or "0", in any case.
  bool Bool() const;

 private:
  std::string text_;
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

}  // namespace kestrow
