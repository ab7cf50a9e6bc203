#pragma once

#include <string>

namespace kestrow::report {

/// The user properties that mirror a saved value or the device.
enum class Property {
  AppVersion,
  ActiveDays,
  TotalSessions,
  PlayerName,
  PlayerAvatar,
  PlayerFrame,
  FtueStatus,
  BaseLevelTotalTime,
  SeatJamTotalTime,
  PlaneJamTotalTime,
  ActivePlaytime,
};

/// Reports the value as it is now: change the save first.
void Update(Property property);
void UserRank(const std::string& rankName);

}  // namespace kestrow::report
