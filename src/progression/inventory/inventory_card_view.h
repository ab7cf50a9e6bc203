#pragma once

#include "progression/inventory/inventory_item.h"

namespace kestrow {

struct InventoryCardOptions {
  bool healthBar = false;
  bool gunBars = false;
};

/// It fills whatever cell a grid gives it, and is blank until `Init`.
InventoryItem& AddInventoryCard(Node& parent, std::string name, const InventoryCardOptions& options);

/// The frame and tick that mark the equipped item's card. It starts hidden.
Node& AddSelectedBorder(Node& parent);

}  // namespace kestrow
