/*
 * Ranks the triggers that compete for a day's few notifications. Priorities compare by group and
 * then by rank, so {1, 5} comes before {2, 1}. The pipe also uses the group alone, to take one
 * candidate from each before a second from any.
 */
#pragma once

#include <compare>
#include <limits>

#include "services/notifications/notification_trigger.h"

namespace kestrow::LocalNotiPriorityConfig {

/// Smaller comes first.
struct Priority {
  // The largest values put a trigger that `Map` doesn't list behind the listed ones. Such triggers
  // share one group, so only one of them can lead.
  int group = std::numeric_limits<int>::max();
  int rank = std::numeric_limits<int>::max();

  auto operator<=>(const Priority&) const = default;
};

constexpr Priority Map(NotificationTrigger trigger) {
  switch (trigger) {
    using enum NotificationTrigger;
    case Rnd_If_No_Login_7_Days: return {1, 1};
    case Rnd_If_No_Login_5_Days: return {1, 2};
    case Rnd_If_No_Login_3_Days: return {1, 3};
    case Rnd_24H_At_Last_Session_Hour: return {1, 4};
    case Rnd_24H_At_19_00: return {1, 5};
    case Seq_On_Daily_Reward_Available: return {2, 1};
    case Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus: return {2, 2};
    case Seq_On_Promoted_On_Session: return {2, 3};
    case Seq_Played_Passenger_Mission_Less_Than_3: return {3, 1};
    case Seq_Played_Seat_Mission_Less_Than_3: return {3, 2};
    default: return {};
  }
}

}  // namespace kestrow::LocalNotiPriorityConfig
