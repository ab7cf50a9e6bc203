/*
 * Builds a tab strip and puts the manager that runs it on the same node.
 */
#include "progression/inventory/inventory_tab_view.h"

namespace kestrow {

InventoryTabManager& AddInventoryTabs(Node& parent, std::string name, const Placement& placement,
                                      std::vector<InventoryTabManager::TabButton> tabs) {
  std::vector<kit::TabOptions> options;
  // The bar's tabs follow the order of `tabs`, so one index serves for a button, its label, its
  // lock and its lock state.
  for (const auto& tab : tabs) options.push_back({.name = tab.name, .text = ""});
  kit::TabBar& bar = kit::AddTabBar(parent, std::move(name), placement, options);
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i].nameTxt = bar.tabs[i].label;
    tabs[i].nameTxt->format.wrap = false;
    const Placement corner{anchor::kTop, {0, 2}, {62, 62}};
    tabs[i].lockObj = kit::AddIcon(bar.tabs[i].button->GetNode(), "Lock", corner, kit::Icon::Lock)
                          .GetNode()
                          .SetActive(false);
  }

  auto& manager = bar.GetNode().Add<InventoryTabManager>();
  manager.selectedColor = kWhite;
  manager.unSelectedColor = palette::kSilver;
  manager.bar = bar;
  // Moved only now, after the loop has filled in each tab's label and lock.
  manager.tabButtons = std::move(tabs);
  bar.clicked.Add(manager, &InventoryTabManager::OnButtonClick);
  return manager;
}

}  // namespace kestrow
