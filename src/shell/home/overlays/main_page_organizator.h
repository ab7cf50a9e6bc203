#pragma once

#include <deque>
#include <vector>

#include "core/events/singleton.h"
#include "shell/home/overlays/popup.h"
#include "shell/tutorials/tutorial_types.h"

namespace kestrow {

enum class OrderType { Tutorial, Rankup, Popup, Island, DailyReward, Prompt };

/// The home screen's overlay queue: shows what was requested one at a time, rank-ups last.
class MainPageOrganizator final : public Singleton<MainPageOrganizator> {
 public:
  /// Hidden before a tutorial or popup opens, and on Play. Nothing shows them again.
  std::vector<Handle<Node>> closeBefore;
  /// An overlay of the queue is on screen, or waiting for its moment.
  bool mainpageInUse = false;

  void SendTutorialRequest(TutorialTypes type);
  void SendPopupRequest(PopupType type, bool overrideIsHomePage = false);
  void SendRankUpRequest();
  void SendDailyRewardOpenRequest();
  /// `ask` may bring up one of the phone's own prompts. Like the calendar, it waits for the page to be at
  /// rest.
  void SendPromptRequest(Action ask);

  /// Whatever the queue opened calls this when it has closed.
  void OnActivePopupEnded();

  /// Drops all that is pending. What is already open stays so.
  void CloseAll();
  void ResetAll();
  void HideCloseBefore();
  void StopDequeue() { StopAllRoutines(); }
  int GetMainQueueCount() const { return static_cast<int>(mainQueue_.size()); }

 private:
  void Enqueue(OrderType order, bool overrideIsHomePage = false);
  Routine Dequeue(bool overrideIsHomePage);
  Routine Prompt(Action ask);
  /// The curtain has lifted, the rewards have landed and the player has no panel open.
  bool IsHomeAtRest() const;
  OrderType TakeNext();
  bool CanOpen(OrderType order) const;
  void Skip(OrderType order, bool overrideIsHomePage);

  std::deque<OrderType> mainQueue_;
  std::deque<TutorialTypes> tutorialQueue_;
  std::deque<PopupType> popupQueue_;
  std::deque<Action> promptQueue_;
  bool rankUpQueue_ = false;
  bool dailyRewardQueue_ = false;
};

}  // namespace kestrow
