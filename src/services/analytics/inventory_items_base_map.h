#pragma once

#include <string>

namespace kestrow {

/// The names under which analytics know the inventory's items.
class InventoryItemsBaseMap {
 public:
  enum Tab { kCharacters, kDogs, kCars, kGuns };

  /// Throws std::out_of_range when there is no such tab or item.
  static const std::string& MapValue(int tab, int item);
};

}  // namespace kestrow
