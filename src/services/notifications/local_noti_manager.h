#pragma once

#include <optional>

#include "core/events/singleton.h"
#include "platform/notifications/notifications.h"
#include "services/notifications/local_noti_scheduler.h"

namespace kestrow {

/// Asks for the permission to notify, and plans the reminders anew whenever the game loses focus. Its start
/// cancels them all, so they fire only while the player stays away.
class LocalNotiManager final : public Singleton<LocalNotiManager> {
 public:
  /// One request at a time. The system asks the player only once, however often this is called.
  void RequestPermission();
  /// Every call reports the answer to analytics.
  bool IsPermissionAuthorized() const;

  // For the cheat panel, which reaches them over the bus.
  void SendForcedNotification(NotificationTrigger trigger) { scheduler_.RunRule(trigger); }
  void ByPassAndSendNotification(NotificationTrigger trigger) { scheduler_.SendOneSoon(trigger); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFocus(bool hasFocus) override;

  void ReadPermission();
  void OnPermissionRead(NotificationPermission permission);
  /// Runs a step of the request. If it throws, the request is over and another may be made.
  void Attempt(std::string_view failure, const Action& step);

  LocalNotiScheduler scheduler_;
  std::optional<NotificationPermission> permission_;  ///< From this run's last request.
  bool requested_ = false;
};

}  // namespace kestrow
