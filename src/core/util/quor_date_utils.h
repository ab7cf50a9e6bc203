#pragma once

#include <string>

#include "platform/time/date_time.h"

/// The time as the game's rules see it. Once the time server has answered, UTC runs on from that answer
/// with the engine's real time, so winding the device's clock forward does not refill the lucky wheel.
/// Until then it is the device's, and it jumps at the change.
namespace kestrow::QuorDateUtils {

/// UTC.
DateTime GetServerTime();
inline DateTime UtcNow() { return GetServerTime(); }
/// "2025-03-01 08:05:09Z"
std::string UtcNowString();
/// The device's local time, never the server's.
DateTime Now();

bool IsSynced();
void SyncToServer(DateTime utc);
/// Does nothing before the server has answered.
void AdvanceSeconds(double seconds);

}  // namespace kestrow::QuorDateUtils
