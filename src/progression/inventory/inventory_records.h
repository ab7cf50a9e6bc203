#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "progression/inventory/inventory_enums.h"

namespace kestrow {

struct InventoryTabRecord {
  std::string name;  ///< Its button is NAMETab, and its cards NAMECard0 and so on.
  int text = 0;
  std::vector<InventoryEnums::InventoryType> unlockTypes;  ///< By item. The amounts are in the save.
};

std::vector<InventoryTabRecord> ReadInventoryTabs();

/// An item as its card shows it. `skin` is the colour chosen at character creation.
Sprite ItemPicture(int tab, int item, int skin = 0);

}  // namespace kestrow
