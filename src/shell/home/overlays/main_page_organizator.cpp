/*
 * Opens the home page's overlays one at a time. Each send method stores what to show in its own
 * queue or flag and adds an order to `mainQueue_`; `Enqueue` starts `Dequeue` only while
 * `mainpageInUse` is false. `Dequeue` waits for that order's moment and opens it, and the overlay
 * reports back through `OnActivePopupEnded`, which starts the next order or, with none left
 * outside a level, asks for the main menu.
 */
#include "shell/home/overlays/main_page_organizator.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "engine/base/log.h"
#include "shell/end_panels/end_game_selection.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/needs/calendar.h"
#include "shell/needs/ladders.h"
#include "shell/needs/ranks.h"
#include "shell/tutorials/main_page_tutorials.h"

namespace kestrow {
namespace {

/// For the phone to put its prompt up, after which game time stands still until it is answered.
constexpr float kPromptLead = 0.1f;

// The enumerator's value is the index, so the names must stand in the order of `OrderType`:
// `Island` is 3 and finds the fourth. A type added without a name makes `at` throw.
std::string_view NameOf(OrderType order) {
  constexpr std::array<std::string_view, 6> kNames = {"Tutorial", "Rankup",      "Popup",
                                                      "Island",   "DailyReward", "Prompt"};
  return kNames.at(static_cast<int>(order));
}

// The element is copied out because `pop_front` destroys it. The queue must not be empty; for the
// payload queues `CanOpen` checks that first.
template <class T>
T TakeFront(std::deque<T>& queue) {
  const T front = queue.front();
  queue.pop_front();
  return front;
}

bool IsAtHome() { return LevelManager::instance->game_context == LevelManager::kAtHome; }

bool IsLadderShown(SideGame game) { return IMissionLadder::Of(game) && IMissionLadder::Of(game)->IsShown(); }

bool IsCurtainDown() { return Transition::Instance() && Transition::Instance()->onTransition; }

bool IsInLevel() {
  const auto chaseOffer = EndGameSelection::Instance();
  return (chaseOffer && chaseOffer->isInLevel) ||
         LevelManager::instance->game_context == LevelManager::kInLevel;
}

}  // namespace

void MainPageOrganizator::SendTutorialRequest(TutorialTypes type) {
  // The payload goes in before the order: `Enqueue` may start `Dequeue` at once, and `CanOpen`
  // would skip a tutorial order whose queue is still empty.
  tutorialQueue_.push_back(type);
  Enqueue(OrderType::Tutorial);
}

void MainPageOrganizator::SendPopupRequest(PopupType type, bool overrideIsHomePage) {
  popupQueue_.push_back(type);
  Enqueue(OrderType::Popup, overrideIsHomePage);
}

void MainPageOrganizator::SendRankUpRequest() {
  // A flag, not a count: two requests made before the ceremony opens leave two orders but one
  // flag. The first order clears it, and the second is then skipped.
  rankUpQueue_ = true;
  Enqueue(OrderType::Rankup);
}

void MainPageOrganizator::SendDailyRewardOpenRequest() {
  dailyRewardQueue_ = true;
  Enqueue(OrderType::DailyReward);
}

void MainPageOrganizator::SendPromptRequest(Action ask) {
  promptQueue_.push_back(std::move(ask));
  Enqueue(OrderType::Prompt);
}

void MainPageOrganizator::Enqueue(OrderType order, bool overrideIsHomePage) {
  mainQueue_.push_back(order);
  if (!mainpageInUse) StartRoutine(Dequeue(overrideIsHomePage));
}

void MainPageOrganizator::OnActivePopupEnded() {
  mainpageInUse = false;
  if (!mainQueue_.empty()) {
    StartRoutine(Dequeue(false));
  } else if (!IsInLevel()) {
    QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
  }
}

void MainPageOrganizator::CloseAll() {
  // Routines stop before the queues empty. A `Dequeue` still waiting, say for a ladder to close,
  // would otherwise wake and take the front of an empty queue.
  StopDequeue();
  ResetAll();
  HideCloseBefore();
}

void MainPageOrganizator::ResetAll() {
  mainQueue_.clear();
  tutorialQueue_.clear();
  popupQueue_.clear();
  promptQueue_.clear();
  mainpageInUse = rankUpQueue_ = dailyRewardQueue_ = false;
}

Routine MainPageOrganizator::Dequeue(bool overrideIsHomePage) {
  // Claimed before the first wait, so that requests sent while this order waits only join the
  // queue.
  mainpageInUse = true;
  HomeLayoutManager::PopupIsOpen = true;
  const OrderType order = TakeNext();
  if (!CanOpen(order)) {
    Skip(order, overrideIsHomePage);
    co_return;
  }

  if (order == OrderType::Tutorial) {
    const TutorialTypes type = TakeFront(tutorialQueue_);
    HideCloseBefore();
    co_await Until([] { return MainPageManager::Instance()->HomeButtonsActive(); });
    co_await Until([] { return IsAtHome(); });
    HideCloseBefore();  // A panel opened meanwhile would cover the only button that the focus leaves.
    MainPageTutorials::instance->ShowTutorial(type);
  } else if (order == OrderType::Rankup) {
    // The rank's gift lands first: the ceremony hides the counter that it flies to.
    co_await Until([] { return IsAtHome() && MainPageManager::Instance()->HomeButtonsActive(); });
    // Cleared before the ceremony starts, so that a rank-up requested during it sets the flag anew
    // and is kept.
    rankUpQueue_ = false;
    IRankUp::current->RankUp();
  } else if (order == OrderType::Popup) {
    // A ladder that opened again after its mission shows how far the player has come; an offer that the
    // mission brought waits for the player to close it, rather than hiding it for good.
    const auto ladderShown = [] { return std::ranges::any_of(kSideGames, IsLadderShown); };
    if (ladderShown()) co_await While(ladderShown);
    HideCloseBefore();
    PopupManager::Instance()->SendPopupRequest(TakeFront(popupQueue_), overrideIsHomePage);
  } else if (order == OrderType::Prompt) {
    // `Prompt` runs as a routine of its own and calls `OnActivePopupEnded` itself, which ends the
    // wait on `mainpageInUse` below.
    StartRoutine(Prompt(TakeFront(promptQueue_)));
  } else {
    // Only the daily reward gets here, since `CanOpen` turns `Island` away.
    if (!IsHomeAtRest()) co_await Until([this] { return IsHomeAtRest(); });
    dailyRewardQueue_ = false;
    ICalendar::current->OnOpenDailyAttendance();
  }

  // The next entry takes the flag again before this looks, so it waits until the queue has run dry.
  co_await While([this] { return mainpageInUse; });
  co_await NextFrame();
  HomeLayoutManager::PopupIsOpen = false;
}

// `ask` has nothing to report back: the order counts as ended once the lead has passed, whatever
// the player answers.
Routine MainPageOrganizator::Prompt(Action ask) {
  co_await Until([this] { return IsHomeAtRest(); });
  ask();
  co_await Seconds(kPromptLead);
  OnActivePopupEnded();
}

bool MainPageOrganizator::IsHomeAtRest() const {
  const bool isPanelOpen =
      std::ranges::any_of(closeBefore, [](auto panel) { return panel && panel->IsActive(); });
  return IsAtHome() && !IsCurtainDown() && MainPageManager::Instance()->HomeButtonsActive() && !isPanelOpen;
}

OrderType MainPageOrganizator::TakeNext() {
  // Moves rank-ups to the back and keeps the order of the rest: Rankup, Popup, Tutorial becomes
  // Popup, Tutorial, Rankup, and the popup is taken.
  std::ranges::stable_partition(mainQueue_, [](OrderType order) { return order != OrderType::Rankup; });
  return TakeFront(mainQueue_);
}

// An order and its payload are stored apart, so each order is checked against its own queue or
// flag. The rank-up and the daily reward also need their screen to exist.
bool MainPageOrganizator::CanOpen(OrderType order) const {
  switch (order) {
    case OrderType::Tutorial: return !tutorialQueue_.empty();
    case OrderType::Rankup: return rankUpQueue_ && IRankUp::current;
    case OrderType::Popup: return !popupQueue_.empty();
    case OrderType::DailyReward: return dailyRewardQueue_ && ICalendar::current;
    case OrderType::Prompt: return !promptQueue_.empty();
    case OrderType::Island: break;
  }
  return false;
}

// Gives the page up and goes straight on to the next order with the same override. `PopupIsOpen`
// falls only when no order is left, as the next `Dequeue` would raise it again. Unlike
// `OnActivePopupEnded`, this doesn't ask for the main menu.
void MainPageOrganizator::Skip(OrderType order, bool overrideIsHomePage) {
  // "Found nothing to show in this slot; skipping it."
  Log::Warning("[MainPageOrganizator] '{}' slotu gosterilecek bir sey bulamadi, atlaniyor.", NameOf(order));
  mainpageInUse = false;
  if (mainQueue_.empty()) {
    HomeLayoutManager::PopupIsOpen = false;
  } else {
    StartRoutine(Dequeue(overrideIsHomePage));
  }
}

void MainPageOrganizator::HideCloseBefore() {
  for (const Handle<Node>& panel : closeBefore) {
    if (panel) panel->SetActive(false);
  }
}

}  // namespace kestrow
