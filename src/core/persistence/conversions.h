#pragma once

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/time/date_time.h"

namespace kestrow {

/// A stored value cannot be read as the type that was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The conversions that the save codec rests on. Those that read a text throw FormatError.
namespace Helper {

inline int ToInt(bool value) { return value ? 1 : 0; }
int ToInt(std::string_view text);
/// Anything but a bool or a text counts as 0, numbers included.
template <class T>
int ToInt(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) return ToInt(std::string_view(value));
  return 0;
}

inline bool ToBool(int value) { return value == 1; }
/// True for "true" in any case.
bool ToBool(std::string_view text);
/// Anything but an int or a text counts as false, a bool included.
template <class T>
bool ToBool(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) return ToBool(std::string_view(value));
  return false;
}

/// Reads an en-US or an ISO 8601 date. One that gives its offset comes back in UTC.
DateTime ToDateTime(std::string_view dateString);

}  // namespace Helper
}  // namespace kestrow
