/*
 * Works out when a local notification should fire and hands it to LocalNotiPipe under a stable id.
 * A moment, such as one from GetNextRoundedHour, becomes a delay through SecondsUntil, and
 * AddCandidate turns that delay back into a UTC moment or drops it if it is not positive.
 */
#include "services/notifications/noti_utils.h"

#include <fmt/core.h>

#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "core/util/quor_logger.h"
#include "engine/math/scalar.h"
#include "services/notifications/local_noti_pipe.h"

namespace kestrow::NotiUtils {
namespace {

constexpr int kUsualHour = 19;
constexpr int kSecondsIntoMinute = 3;

void LogIfWanted(const std::string& line) {
  if (DataModel::CanLogNoti) QuorLogger::LogWarning(line);
}

}  // namespace

DateTime GetNextRoundedHour(DateTime now, int hour) {
  const DateTime today = now.Date().AddHours(hour >= 0 && hour <= 23 ? hour : kUsualHour);
  // Strictly later: at exactly 19:00:00 a request for 19 gives tomorrow's 19:00.
  return today > now ? today : today.AddDays(1);
}

DateTime TruncateToMinute(DateTime time) {
  return time.Date().AddHours(time.Hour()).AddMinutes(time.Minute());
}

int SecondsUntil(DateTime now, DateTime when) {
  // With now at 18:59:30, a moment of 19:00:40 becomes 19:00:03 and gives 33, while 18:59:50
  // becomes 18:59:03 and gives -27, which AddCandidate refuses.
  const TimeSpan delay = TruncateToMinute(when).AddSeconds(kSecondsIntoMinute) - now;
  return RoundToInt(static_cast<float>(delay.TotalSeconds()));
}

std::string BuildId(NotificationTrigger trigger, int index) {
  return fmt::format("kestrow-{0}-{1}", kNotificationTriggerNames.at(static_cast<int>(trigger)), index);
}

void AddCandidate(NotificationTrigger trigger, int index, const std::string& title, const std::string& body,
                  int seconds) {
  const std::string id = BuildId(trigger, index);
  if (seconds <= 0) return LogIfWanted("Noti Failed Time Short " + id);
  const DateTime when = QuorDateUtils::UtcNow().AddSeconds(seconds);
  LocalNotiPipe::AddCandidate({trigger, when, seconds, id, title, body});
  LogIfWanted(fmt::format("Noti Success: {} Date:{:02}/{:02}/{:04} {} ", id, when.Day(), when.Month(),
                          when.Year(), when.IsoTime()));
}

}  // namespace kestrow::NotiUtils
