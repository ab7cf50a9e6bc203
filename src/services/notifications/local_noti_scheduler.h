#pragma once

#include "platform/time/date_time.h"
#include "services/notifications/local_noti_data.h"

namespace kestrow {

/// One rule per trigger. Each looks at the save and proposes notifications to LocalNotiPipe.
class LocalNotiScheduler {
 public:
  void ScheduleAllNotifications();
  /// The boosts' triggers have no rule.
  void RunRule(NotificationTrigger trigger);
  /// Schedules one of the trigger's messages for ten seconds from now, whatever its rule says.
  void SendOneSoon(NotificationTrigger trigger);

 private:
  /// Every message in turn, `spacing` apart.
  void ProposeAll(NotificationTrigger trigger, DateTime now, DateTime first, TimeSpan spacing);
  void ProposeOne(NotificationTrigger trigger, DateTime now, DateTime when);
  void Propose(NotificationTrigger trigger, int index, int seconds);
  /// A random message, or the next in the saved sequence, which this advances.
  int ChooseMessage(NotificationTrigger trigger);

  LocalNotiData data_;
};

}  // namespace kestrow
