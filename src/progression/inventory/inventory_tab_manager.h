#pragma once

#include <array>
#include <vector>

#include "art/ui/tab_bar.h"
#include "core/localization/localizator.h"
#include "shell/flow/level_show_data.h"
#include "shell/needs/inventory.h"

namespace kestrow {

/// A strip of up to four tabs, which may be locked. The inventory and the profile each have one. It works
/// while its node is hidden.
class InventoryTabManager final : public Component, public IInventoryTabs, public ILocalizator {
 public:
  struct TabButton {
    std::string name;  ///< Of its button's node.
    int localID = 0;
    Handle<Node> lockObj;  ///< Optional.
    Handle<Label> nameTxt;
  };

  Color selectedColor, unSelectedColor;
  Handle<kit::TabBar> bar;  ///< Its highlight marks the selected tab.
  Event<int> onTabClickEvent;
  std::vector<TabButton> tabButtons;
  LevelShowData dogData;  ///< The roadmap's bubble whose level every locked tab quotes.

  int SelectedTabIndex() const { return selectedTabIndex_; }
  /// Writes the labels and opens that tab, even if it was open.
  void Init(int index);
  void OnButtonClick(int index) override;
  void OnForceButtonClick(int index);
  void SetTabLockState(int tab, bool isLocked) override { tabLockStates_.at(tab) = isLocked; }
  void SetLockedButtons() override;
  void ReLocalize() override;

 private:
  void Select(int index);

  std::array<bool, 4> tabLockStates_{};
  int selectedTabIndex_ = 0;
  bool forceEnter_ = false;
  bool started_ = false;  ///< Keeps the first click, which is Init's own, silent.
};

}  // namespace kestrow
