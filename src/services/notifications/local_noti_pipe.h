#pragma once

#include <string>
#include <vector>

#include "platform/time/date_time.h"
#include "services/notifications/notification_trigger.h"

namespace kestrow {

struct LocalNotiCandidate {
  NotificationTrigger trigger{};
  DateTime whenUtc;
  int seconds = 0;  ///< From now.
  std::string id;
  std::string title;
  std::string body;
};

/// Collects proposed notifications, picks a few for each day and hands those to the operating system.
class LocalNotiPipe {
 public:
  static void AddCandidate(LocalNotiCandidate candidate);
  static void ClearAllCandidates();
  /// At most `DataModel::NotiDailyLimit` for each UTC date.
  static void ScheduleAllNotifications();

  /// Outside the plan, which cancels it at the next loss of focus.
  static void SendSingleNotification(const LocalNotiCandidate& candidate);
  static void CancelNotification(const std::string& id);

  /// One day's picks, by priority: one per trigger, and the best of each group before any second best.
  static std::vector<LocalNotiCandidate> BuildForSingleDay(const std::vector<LocalNotiCandidate>& candidates,
                                                           int limit);
};

}  // namespace kestrow
