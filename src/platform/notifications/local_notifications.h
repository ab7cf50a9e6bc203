/*
 * Declares the local notification service and the state behind it: the permission, the scheduled
 * list, the waiting requests and a launch still to be reported. The game calls it through
 * Notifications, the settings through Configurable, and the prompt through IsPrompting and
 * AnswerPrompt.
 */
#pragma once

#include <vector>

#include "platform/local/local_context.h"
#include "platform/local/settings.h"
#include "platform/notifications/notifications.h"

namespace kestrow {

/// Keeps the permission and the scheduled list in notifications.json. Nothing ever fires. Like a phone it
/// asks the player only once.
class LocalNotifications final : public Notifications, public Configurable {
 public:
  explicit LocalNotifications(LocalContext context);

  void RequestPermission(int options, bool explainFirst, std::function<void()> done) override;
  void GetPermission(std::function<void(NotificationPermission)> answer) override;
  // Provisional does not count as authorized here, though it does count as determined and answers
  // waiting requests.
  bool IsAuthorized() const override { return permission_ == NotificationPermission::Authorized; }
  void Schedule(const Notification& notification,
                std::function<void(const std::optional<std::string>& error)> done) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;
  void RemoveAllDelivered() override;
  void SetReceiver(Receiver receiver) override;

  void Configure(const Record& settings) override;
  const std::vector<Notification>& Scheduled() const { return scheduled_; }

  // For the prompt.
  bool IsPrompting() const { return !askers_.empty(); }
  void AnswerPrompt(bool allow);

 private:
  void SetPermission(NotificationPermission permission);
  void AnswerAskers();
  void LaunchFrom(const std::string& id);
  void ReportLaunch();
  void Save() const;

  LocalContext context_;
  NotificationPermission permission_ = NotificationPermission::NotDetermined;
  std::vector<Notification> scheduled_;
  // Requests not yet answered. The prompt shows as long as this is not empty.
  std::vector<std::function<void()>> askers_;
  Receiver receiver_;
  // Set by LaunchFrom and emptied by ReportLaunch once a receiver is there.
  std::optional<Notification> launchedBy_;

  // These failures are chosen in Configure and last until it changes them; they are not saved.
  bool requestThrows_ = false;
  bool settingsThrow_ = false;
  bool scheduleFails_ = false;
};

}  // namespace kestrow
