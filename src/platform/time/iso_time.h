#pragma once

#include <optional>
#include <string_view>

#include "platform/time/date_time.h"

namespace kestrow {

/// An ISO 8601 date and time.
struct IsoTime {
  DateTime time;
  bool isUtc = false;  ///< The text gave an offset, which has been taken off. Otherwise `time` is as written.

  /// Reads "2025-03-01", then perhaps "T08:05", ":09" and ".123", then perhaps "Z" or "+03:00".
  static std::optional<IsoTime> Parse(std::string_view text);
};

}  // namespace kestrow
