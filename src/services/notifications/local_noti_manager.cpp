/*
 * Asks for the permission to notify and renews the plan of reminders when the game loses focus. A
 * request runs through `RequestPermission`, `ReadPermission` and `OnPermissionRead`, linked by
 * callbacks of the service, and `requested_` bars a second one until it ends or fails. For a new
 * plan the scheduler proposes candidates and the pipe then picks among them.
 */
#include "services/notifications/local_noti_manager.h"

#include <fmt/core.h>

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/quor_logger.h"
#include "platform/platform.h"
#include "services/analytics/amplitude_manager.h"
#include "services/notifications/local_noti_pipe.h"
#include "services/service_events.h"

namespace kestrow {
namespace {

constexpr int kPermissionOptions = Notifications::kBadge | Notifications::kSound | Notifications::kAlert;

Notifications& Service() { return Platform::Current().notifications; }

void ClearNotifications() {
  Service().RemoveAllDelivered();
  Service().CancelAll();
}

void OnNotificationReceived(const Notification& notification, bool launchedApp) {
  if (launchedApp) AmplitudeManager::SendNotifOpenEvent(notification.id);
}

}  // namespace

void LocalNotiManager::OnCreate() {
  Singleton::OnCreate();
  QuorBus::Subscribe(LocalNotiEvents::ON_BYPASS_NOTIFICATION, this,
                     &LocalNotiManager::ByPassAndSendNotification);
  QuorBus::Subscribe(LocalNotiEvents::ON_CHECK_NOTIFICATION, this, &LocalNotiManager::SendForcedNotification);
  Service().SetReceiver(OnNotificationReceived);
  ClearNotifications();
  // Only a granted permission is saved here. A refusal is written in `OnPermissionRead`.
  if (IsPermissionAuthorized()) DataModel::NotiPermission = true;
}

void LocalNotiManager::OnDestroy() { Service().SetReceiver(nullptr); }

void LocalNotiManager::OnFocus(bool hasFocus) {
  // The permission comes first in the test, so its report to analytics goes out on gaining focus
  // as well as on losing it.
  if (!IsPermissionAuthorized() || hasFocus || DataModel::ByPassNoti) return;
  ClearNotifications();
  // Candidates outlive their scheduling, so the last plan's would otherwise be scheduled again
  // beside the new ones.
  LocalNotiPipe::ClearAllCandidates();
  scheduler_.ScheduleAllNotifications();
  LocalNotiPipe::ScheduleAllNotifications();
}

bool LocalNotiManager::IsPermissionAuthorized() const {
  // Prefers the answer read after this run's request. Until there is one, the service is asked
  // each time.
  const bool authorized =
      permission_ ? *permission_ == NotificationPermission::Authorized : Service().IsAuthorized();
  AmplitudeManager::SetUserProperty("is_show_notifications_accepted", authorized);
  return authorized;
}

void LocalNotiManager::RequestPermission() {
  if (requested_) return QuorLogger::LogWarning("Has already notification request.");
  if (IsPermissionAuthorized()) return;
  // Set before the attempt, because `Attempt` clears it when the step throws.
  requested_ = true;
  Attempt("Notification request failed: ", [this] {
    // The answer may come after this component is gone, so the callback holds a handle and tests
    // it.
    Service().RequestPermission(kPermissionOptions, true, [self = Handle(this)] {
      if (self) self->ReadPermission();
    });
  });
}

void LocalNotiManager::ReadPermission() {
  // Runs in a callback, after the `Attempt` around the request has returned, and so needs its own.
  Attempt("Notification get settings failed: ", [this] {
    Service().GetPermission([self = Handle(this)](NotificationPermission permission) {
      if (self) self->OnPermissionRead(permission);
    });
  });
}

void LocalNotiManager::OnPermissionRead(NotificationPermission permission) {
  permission_ = permission;
  DataModel::NotiPermission = permission == NotificationPermission::Authorized;
  QuorLogger::Log(fmt::format("Notification request result: {}", NameOf(permission)));
  requested_ = false;
}

void LocalNotiManager::Attempt(std::string_view failure, const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    requested_ = false;
    QuorLogger::LogError(fmt::format("{}{}", failure, error.what()));
  }
}

}  // namespace kestrow
