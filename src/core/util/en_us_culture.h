#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

/// Dates as the United States write them. Saved dates use this form whatever the device's language, so
/// that a save stays readable when the language changes.
namespace kestrow::en_us {

/// "3/7/2025 4:05:09 PM". The fraction of a second is dropped.
std::string Format(DateTime time);

/// Reads that form, also with leading zeros, on the 24-hour clock, and without the seconds or the time.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace kestrow::en_us
