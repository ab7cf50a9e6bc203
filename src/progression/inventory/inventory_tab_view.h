#pragma once

#include "progression/inventory/inventory_tab_manager.h"

namespace kestrow {

/// Each tab needs only its `name` and `localID`. The labels stay empty until `Init`.
InventoryTabManager& AddInventoryTabs(Node& parent, std::string name, const Placement& placement,
                                      std::vector<InventoryTabManager::TabButton> tabs);

}  // namespace kestrow
