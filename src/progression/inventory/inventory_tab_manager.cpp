/*
 * Runs a strip of tabs that may be locked. A click, a forced opening and `Init` all go through
 * `OnButtonClick`, which answers a locked tab with a message and otherwise hands over to `Select`,
 * where the looks change before `onTabClickEvent` fires.
 */
#include "progression/inventory/inventory_tab_manager.h"

#include "core/util/text/text_helpers.h"
#include "shell/flow/game_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

constexpr int kTextTabLocked = 1417;

}  // namespace

void InventoryTabManager::Init(int index) {
  selectedTabIndex_ = index;
  // This paints all labels in the unselected colour, so it has to come before `Select` highlights
  // one.
  ReLocalize();
  SetLockedButtons();
  OnForceButtonClick(index);
}

void InventoryTabManager::OnForceButtonClick(int index) {
  forceEnter_ = true;
  OnButtonClick(index);
}

void InventoryTabManager::OnButtonClick(int index) {
  if (started_) GameManager::PlayButtonClick();
  if (tabLockStates_.at(index)) {
    // Level indexes count from zero: index 4 is shown as level 5.
    const std::string level = std::to_string(dogData.showLevelIndex + 1);
    return InGameNotiManager::instance->ShowMessage(
        Helper::Replace(Localizator::Localize(kTextTabLocked), "XXX", level));
  }
  started_ = true;
  // `Init` has already stored this index, so only the flag lets it through. Reading the flag also
  // clears it, and later clicks on the open tab don't select it again.
  if (std::exchange(forceEnter_, false) || index != selectedTabIndex_) Select(index);
}

void InventoryTabManager::Select(int index) {
  selectedTabIndex_ = index;
  for (int i = 0; i < std::ssize(tabButtons); ++i) {
    Label& label = *tabButtons[i].nameTxt;
    label.color = i == index ? selectedColor : unSelectedColor;
    label.GetNode().SetLocalScale(i == index ? 1.1f : 1);
  }
  bar->Select(index);
  onTabClickEvent.Fire(index);
}

void InventoryTabManager::SetLockedButtons() {
  for (int i = 0; i < std::ssize(tabButtons); ++i) {
    if (tabButtons[i].lockObj) tabButtons[i].lockObj->SetActive(tabLockStates_.at(i));
  }
}

void InventoryTabManager::ReLocalize() {
  for (const TabButton& tab : tabButtons) {
    tab.nameTxt->color = unSelectedColor;
    tab.nameTxt->SetText(Localizator::Localize(tab.localID));
  }
}

}  // namespace kestrow
