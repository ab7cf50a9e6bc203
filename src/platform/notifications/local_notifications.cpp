/*
 * Plays the part of the system's notification service. Requests are logged in the call log, change
 * the permission or the scheduled list, and are answered through the answer queue, never from
 * within the call itself. Changes to either are saved at once and read back by the next run's
 * constructor. Permission requests wait in a list until the permission is determined, and a launch
 * report waits until both a receiver and a notification are there.
 */
#include "platform/notifications/local_notifications.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/local/state_file.h"

namespace kestrow {
namespace {

using enum NotificationPermission;

constexpr std::string_view kFile = "notifications.json";
/// Analytics start some frames after the listener does, and drop whatever comes earlier.
constexpr int kLaunchReportFrames = 30;

NotificationPermission ReadPermission(const Record& status) {
  for (const NotificationPermission permission : {NotDetermined, Denied, Authorized, Provisional}) {
    if (status.Text() == NameOf(permission)) return permission;
  }
  status.Fail("expected NotDetermined, Denied, Authorized or Provisional");
}

Notification ReadNotification(const Record& saved) {
  // The order follows the fields of Notification, as does the unpacking in Save.
  return {saved["id"].Text(), saved["title"].Text(), saved["body"].Text(), saved["seconds"].Int()};
}

}  // namespace

LocalNotifications::LocalNotifications(LocalContext context) : context_(context) {
  ReadStateFile(context_.files, kFile, [this](const Record& saved) {
    permission_ = ReadPermission(saved["permission"]);
    scheduled_ = saved["scheduled"].List(ReadNotification);
  });
}

void LocalNotifications::RequestPermission(int options, bool explainFirst, std::function<void()> done) {
  // Throws ahead of the log and the list, so a refused request leaves no trace and `done` is never
  // called.
  if (requestThrows_) throw std::runtime_error("the permission request could not start");
  context_.calls.Add(
      {"notifications", "request_permission", "", {{"options", options}, {"explain_first", explainFirst}}});
  // A waiting entry is what makes IsPrompting true. With the permission already determined, the
  // list is emptied again on the next line and no prompt is seen.
  askers_.push_back(std::move(done));
  if (permission_ != NotDetermined) AnswerAskers();
}

void LocalNotifications::AnswerPrompt(bool allow) {
  // Without a waiting request the answer is ignored, so a late touch cannot overwrite the
  // permission.
  if (IsPrompting()) SetPermission(allow ? Authorized : Denied);
}

void LocalNotifications::SetPermission(NotificationPermission permission) {
  permission_ = permission;
  Save();
  // Setting NotDetermined keeps the askers waiting, and the prompt stays up. Any other value
  // answers them, whether it came from the prompt or from the settings.
  if (permission_ != NotDetermined) AnswerAskers();
}

void LocalNotifications::AnswerAskers() {
  // The list is emptied before the answers are queued, so the prompt closes at once and each asker
  // is answered only once.
  for (auto& done : std::exchange(askers_, {})) context_.answers.Next(std::move(done));
}

void LocalNotifications::GetPermission(std::function<void(NotificationPermission)> answer) {
  if (settingsThrow_) throw std::runtime_error("the notification settings cannot be read");
  // The permission is read when the answer runs, so a change made in the meantime is the one
  // reported.
  context_.answers.Next([this, answer] { answer(permission_); });
}

void LocalNotifications::Schedule(const Notification& notification,
                                  std::function<void(const std::optional<std::string>& error)> done) {
  context_.calls.Add(
      {"notifications",
       "schedule",
       notification.id,
       {{"title", notification.title}, {"body", notification.body}, {"seconds", notification.seconds}}});
  // A refusal leaves an older notification of the same id scheduled.
  if (scheduleFails_) return context_.answers.Next([done] { done("the system refused the notification"); });
  std::erase_if(scheduled_, [&](const Notification& old) { return old.id == notification.id; });
  scheduled_.push_back(notification);
  Save();
  context_.answers.Next([done] { done(std::nullopt); });
}

void LocalNotifications::Cancel(const std::string& id) {
  context_.calls.Add({"notifications", "cancel", id});
  // Saves only when something was removed; an unknown id is logged but does not touch the file.
  if (std::erase_if(scheduled_, [&](const Notification& old) { return old.id == id; }) > 0) Save();
}

void LocalNotifications::CancelAll() {
  context_.calls.Add({"notifications", "cancel_all"});
  if (!std::exchange(scheduled_, {}).empty()) Save();
}

void LocalNotifications::RemoveAllDelivered() { context_.calls.Add({"notifications", "remove_delivered"}); }

void LocalNotifications::SetReceiver(Receiver receiver) {
  receiver_ = std::move(receiver);
  ReportLaunch();
}

void LocalNotifications::LaunchFrom(const std::string& id) {
  const auto found = std::ranges::find(scheduled_, id, &Notification::id);
  // An id that is not scheduled still counts as a launch, with empty texts and zero seconds.
  launchedBy_ = found == scheduled_.end() ? Notification{.id = id} : *found;
  ReportLaunch();
}

// Called when either half arrives, so the receiver and the launch may come in any order. Taking
// launchedBy_ out means that a receiver set later does not hear of the same launch again.
void LocalNotifications::ReportLaunch() {
  if (!receiver_ || !launchedBy_) return;
  context_.answers.After(kLaunchReportFrames, [this, opened = *std::exchange(launchedBy_, std::nullopt)] {
    // The receiver may have been replaced or emptied during the wait, so the current one is used.
    if (receiver_) receiver_(opened, true);
  });
}

void LocalNotifications::Configure(const Record& settings) {
  ApplySettings(settings,
                {{"permission", [this](const Record& status) { SetPermission(ReadPermission(status)); }},
                 {"request_throws", requestThrows_},
                 {"settings_throw", settingsThrow_},
                 {"schedule_fails", scheduleFails_},
                 {"launched_from", [this](const Record& id) { LaunchFrom(id.Text()); }}});
}

void LocalNotifications::Save() const {
  using Json = nlohmann::ordered_json;
  Json json = {{"permission", NameOf(permission_)}, {"scheduled", Json::array()}};
  for (const auto& [id, title, body, seconds] : scheduled_) {
    json["scheduled"].push_back({{"id", id}, {"title", title}, {"body", body}, {"seconds", seconds}});
  }
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
  WriteStateFile(context_.files, kFile, json.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace kestrow
