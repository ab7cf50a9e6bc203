#pragma once

#include <optional>
#include <string_view>

#include "platform/time/date_time.h"

namespace kestrow {

/// An ISO 8601 date and time as it was written.
struct IsoTime {
  DateTime time;
  std::optional<TimeSpan> offset;  ///< Ahead of UTC; empty when the text names no zone.

  /// Reads "2025-03-01", then perhaps "T08:05", ":09" and ".123", then perhaps "Z" or "+03:00".
  static std::optional<IsoTime> Parse(std::string_view text);
};

}  // namespace kestrow
