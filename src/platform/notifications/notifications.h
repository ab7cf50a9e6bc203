#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

std::string_view NameOf(NotificationPermission permission);

struct Notification {
  std::string id;
  std::string title;
  std::string body;
  int seconds = 0;  ///< From the moment of scheduling. It fires once.
};

/// The operating system's local notifications.
class Notifications {
 public:
  enum Option { kBadge = 1, kSound = 2, kAlert = 4 };
  /// `launchedApp`: the player opened the game by touching it.
  using Receiver = std::function<void(const Notification&, bool launchedApp)>;

  virtual ~Notifications() = default;

  /// May throw instead of answering. The outcome is read with `GetPermission`.
  virtual void RequestPermission(int options, bool explainFirst, std::function<void()> done) = 0;
  /// May throw instead of answering.
  virtual void GetPermission(std::function<void(NotificationPermission)> answer) = 0;
  virtual bool IsAuthorized() const = 0;

  /// Replaces a scheduled notification of the same id. `done` gets the error, if there was one.
  virtual void Schedule(const Notification& notification,
                        std::function<void(const std::optional<std::string>& error)> done) = 0;
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;
  virtual void RemoveAllDelivered() = 0;

  /// An empty function stops listening.
  virtual void SetReceiver(Receiver receiver) = 0;
};

}  // namespace kestrow
