/*
 * Switches the home screen between its pages and keeps the bottom bar in step. A tap goes through
 * SelectTab, which swaps the page and then moves the highlight. A return to the screen goes
 * through OnShow, which waits a frame, selects the home tab and applies it with OnButtonClick(-1).
 * `sayfaDegisti_` tells OnButtonClick whether it must show the page as well as the buttons.
 * `bottomItems` must be filled before the node is first enabled.
 */
#include "shell/home/layout/home_layout_manager.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/debug_utils.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/home/layout/layout_button_item.h"
#include "shell/needs/ladders.h"
#include "shell/needs/race.h"

namespace kestrow {
namespace {

void RunAnimators(const HomeLayoutManager::BottomItem& tab, bool run) {
  for (const Handle<Animator>& animator : tab.animators) animator->SetEnabled(run);
}

}  // namespace

void HomeLayoutManager::OnEnable() {
  // Only the first enabling gets past this line; later returns need a call to OnShow.
  if (std::exchange(wasEnabled_, true)) return;
  if (DataModel::CurrentLevel != 0) report::Bootstrap(report::BootstrapStep::PassMenuCompleted);
  OnShow();
  for (const BottomItem& tab : bottomItems) tab.onPageShowing.Fire();
  RunAnimators(bottomItems.at(kInventoryTabIndex), true);
  if (IRace::current) IRace::current->Init();
}

void HomeLayoutManager::OnShow() {
  DebugUtils::MonitorAction("HomeLayoutManager_", "OnHomeScreenLayoutShow",
                            &HomeLayoutManager::OnHomeScreenLayoutShow, this);
}

void HomeLayoutManager::OnHomeScreenLayoutShow() {
  // Drops a setup still waiting from an earlier call, so two calls in one frame lead to one
  // InitButtons.
  coroutine_.Stop();
  if (GetNode().IsActive()) coroutine_ = StartRoutine(SetUpNextFrame());
  QuorBus::Publish(MenuEvents::SETUP_ROADMAP);
  for (const SideGame game : kSideGames) {
    if (const auto& ladder = IMissionLadder::Of(game)) ladder->ButtonCheck();
  }
}

Routine HomeLayoutManager::SetUpNextFrame() {
  co_await NextFrame();
  // Written directly, so that InitButtons applies the home tab and not the one last used.
  selectedButtonIndex_ = HomeTabIndex;
  SetLockPanel(false);
  InitButtons();
}

void HomeLayoutManager::InitButtons() {
  // Makes the OnButtonClick(-1) below show the page again, too. ReLocalize comes this way and
  // keeps the present tab.
  sayfaDegisti_ = true;
  if (layoutButtonItems_.empty()) {
    const auto found = GetNode().FindAll<LayoutButtonItem>();
    layoutButtonItems_.assign(found.begin(), found.end());
  }
  for (int i = 0; i < std::ssize(bottomItems) && HasButton(i); ++i) {
    const BottomItem& tab = bottomItems[i];
    layoutButtonItems_[i]->Init(tab.isLocked, tab.icon, Localizator::Localize(tab.localID),
                                i == kInventoryTabIndex);
  }
  OnButtonClick(-1);
}

bool HomeLayoutManager::HasButton(int index) const {
  return !layoutButtonItems_.empty() && index < std::ssize(layoutButtonItems_);
}

void HomeLayoutManager::SelectTab(int index) {
  // The page must go first. It is compared with the old selection, which OnButtonClick then
  // overwrites; the other way round, the new tab would count as already shown and its page would
  // stay hidden.
  OnButtonFirePageClick(index);
  OnButtonClick(index);
}

void HomeLayoutManager::OnButtonClick(int index) {
  if (index == selectedButtonIndex_ || !HasButton(index)) return;
  PopupIsOpen = false;
  if (started_ && (index != -1 || sayfaDegisti_)) GameManager::PlayButtonClick();
  started_ = true;
  // -1 gets this far because HasButton checks only the upper end; here it becomes the present
  // index.
  if (index < 0 || index >= std::ssize(bottomItems)) index = selectedButtonIndex_;
  for (int i = 0; HasButton(i); ++i) layoutButtonItems_[i]->SelectButton(i == index);
  if (sayfaDegisti_) FireShowCallback(index);
  selectedButtonIndex_ = index;
  PositionSelector(index);
  sayfaDegisti_ = false;
}

void HomeLayoutManager::OnButtonFirePageClick(int index) {
  sayfaDegisti_ = false;
  if (index == selectedButtonIndex_ || !HasButton(index)) return;
  FireUnShowCallback(selectedButtonIndex_);
  FireShowCallback(index);
}

void HomeLayoutManager::FireShowCallback(int index) {
  const BottomItem& shown = bottomItems.at(index);
  shown.onPageShowing.Fire();
  for (const BottomItem& tab : bottomItems) tab.page->SetActive(&tab == &shown);
  QuorBus::Publish(index == HomeTabIndex ? MenuEvents::SHOW_MAINMENU : MenuEvents::HIDE_MAINMENU);
  RunAnimators(shown, true);
  station->SetActive(index == kInventoryTabIndex);
}

void HomeLayoutManager::FireUnShowCallback(int index) {
  bottomItems.at(index).onPageUnShowing.Fire();
  RunAnimators(bottomItems.at(index), false);
}

bool HomeLayoutManager::TryReturnToHomeTab() {
  if (!GetNode().IsActive() || !HasButton(HomeTabIndex) || selectedButtonIndex_ == HomeTabIndex) return false;
  SelectTab(HomeTabIndex);
  return true;
}

void HomeLayoutManager::PositionSelector(int index) {
  // Measured each time, since a window can change its shape.
  const float width = contentParent->Size().x;
  // With three tabs the weights add up to 415 * 3 + 600 - 415 = 1430. In a row 1430 wide the unit
  // is 1, and the selector's centre lies at -415, 0 or 415.
  const float unit = width / (kTabWidth * std::ssize(bottomItems) + kSelectedTabWidth - kTabWidth);
  bottomSelecter->SetWidth(kSelectedTabWidth * unit);
  const float x = (kTabWidth * index + kSelectedTabWidth / 2) * unit - width / 2;
  bottomSelecter->SetAnchoredPosition({x, bottomSelecter->AnchoredPosition().y});
}

}  // namespace kestrow
