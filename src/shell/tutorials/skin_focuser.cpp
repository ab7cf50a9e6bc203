/*
 * Marks the home screen as covered, and on the click hides the panel and selects the inventory
 * tab.
 */
#include "shell/tutorials/skin_focuser.h"

#include "shell/home/layout/home_layout_manager.h"

namespace kestrow {

void SkinFocuser::ShowSkinFocuser() { HomeLayoutManager::PopupIsOpen = true; }

void SkinFocuser::OnGoButtonClick() {
  panel->SetActive(false);
  homeLayout->SelectTab(HomeLayoutManager::kInventoryTabIndex);
}

}  // namespace kestrow
