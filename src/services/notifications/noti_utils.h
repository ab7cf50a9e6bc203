#pragma once

#include <string>

#include "platform/time/date_time.h"
#include "services/notifications/notification_trigger.h"

namespace kestrow::NotiUtils {

/// The next time after `now` that its clock shows that full hour. An hour outside 0 to 23 means 19.
DateTime GetNextRoundedHour(DateTime now, int hour);
DateTime TruncateToMinute(DateTime time);
/// Notifications fire three seconds into the minute of their moment, so this may be negative.
int SecondsUntil(DateTime now, DateTime when);

std::string BuildId(NotificationTrigger trigger, int index);
/// Proposes a notification to the pipe, unless its moment has passed.
void AddCandidate(NotificationTrigger trigger, int index, const std::string& title, const std::string& body,
                  int seconds);

}  // namespace kestrow::NotiUtils
