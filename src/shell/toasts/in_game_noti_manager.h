#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

class Animator;
class Label;

/// One toast, which hides itself when its state "play" ends.
class InGameNotification : public Component {
 public:
  Handle<Label> message;
  Handle<Animator> animator;

  void Show(const std::string& text);
  void OnCompleteEvent() { GetNode().SetActive(false); }
};

/// Toasts, on two channels that do not wait for each other. Texts come already localised.
class InGameNotiManager : public Component {
 public:
  using Ring = std::vector<Handle<InGameNotification>>;

  static inline Handle<InGameNotiManager> instance;

  Ring notifications;
  Ring questNotifications;

  void ShowMessage(const std::string& message) { Send(notifications, messages_, message); }
  void ShowQuestMessage(const std::string& message) { Send(questNotifications, questMessages_, message); }
  /// Takes the ordinary toasts, shown and waiting, off a screen that has answered them.
  void HideMessages();

 private:
  struct Channel {
    std::deque<std::string> waiting;
    std::size_t next = 0;
    bool readyForNext = true;
  };

  void OnCreate() override;
  void Send(const Ring& ring, Channel& channel, const std::string& message);
  void ShowNext(const Ring& ring, Channel& channel);

  Channel messages_;
  Channel questMessages_;
};

inline constexpr int kTextNoGold = 737;
inline constexpr int kTextNoDiamonds = 745;
inline constexpr int kTextAdFailed = 738;      ///< For a reward.
inline constexpr int kTextToolAdFailed = 746;  ///< For a tool or a vehicle inside a level.

/// An ordinary toast of that text id.
void ShowToast(int textId);

}  // namespace kestrow
