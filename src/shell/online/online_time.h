#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

// A public time service, apart from the game's own time server. Each callback runs once, in a later frame.
namespace kestrow {

/// In local time; the device's own when the service gives none.
void GetOnlineTime(std::function<void(DateTime)> callback);
/// Whether the service gives a time.
void CanTakeDateTime(std::function<void(bool)> callback);
/// The `datetime` field of the service's answer, in local time.
std::optional<DateTime> ParseDateTimeFromJson(std::string_view json);

/// The device's time as "yyyyMMddHHmmssfff".
std::string GetTimestamp();

}  // namespace kestrow
