/*
 * Turns a property key into a name and its present value, and hands the pair to the analytics
 * manager. `Update` reads the save or the device at the moment of the call, so whoever changes a
 * saved value has to write it before calling. The rank isn't among the keys: its name comes in
 * from the caller.
 */
#include "services/analytics/user_properties.h"

#include <stdexcept>

#include "core/persistence/data_model.h"
#include "platform/platform.h"
#include "services/analytics/amplitude_manager.h"

namespace kestrow::report {
namespace {

Param Read(Property property) {
  using namespace DataModel;
  switch (property) {
    case Property::AppVersion: return {"app_version", Platform::Current().device.AppVersion()};
    case Property::ActiveDays: return {"nb_active_days", NumberOfActiveDays.Value()};
    case Property::TotalSessions: return {"total_sessions", TotalSessionCount.Value()};
    case Property::PlayerName: return {"player_name", Nickname == "" ? "YOU" : Nickname.Value()};
    case Property::PlayerAvatar: return {"player_avatar", AvatarIndex.Value()};
    case Property::PlayerFrame: return {"player_frame", FrameIndex.Value()};
    case Property::FtueStatus: return {"ftue_status", IsLastFtueShowed.Value()};
    case Property::BaseLevelTotalTime: return {"Base_Level_Total_Time", BaseLevelTime.Value()};
    case Property::SeatJamTotalTime: return {"Seat_Jam_Total_Time", SeatJamLevelTime.Value()};
    case Property::PlaneJamTotalTime: return {"Plane_Jam_Total_Time", PlaneJamLevelTime.Value()};
    case Property::ActivePlaytime: return {"active_playtime", PlayTimeMinuteCounter.Value()};
  }
  // Each enumerator returns above, so only a number cast to `Property` gets here. The switch has
  // no default case, which lets a compiler warn about an enumerator without one.
  throw std::out_of_range("no such user property");
}

}  // namespace

void Update(Property property) {
  const Param current = Read(property);
  AmplitudeManager::SetUserProperty(current.name, current.value);
}

void UserRank(const std::string& rankName) { AmplitudeManager::SetUserProperty("user_rank", rankName); }

}  // namespace kestrow::report
