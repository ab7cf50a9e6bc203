#pragma once

namespace kestrow::InventoryEnums {

/// The rows of the saved inventory.
enum Tab { kCharacters, kDogs, kCars, kGuns, kTabCount };

/// How an item is unlocked, and so what its saved amount means.
enum class InventoryType {
  Gold,     ///< A price.
  Diamond,  ///< A price.
  Video,    ///< Ads still to watch.
  Level,    ///< The `CurrentLevel` at which it opens.
};

}  // namespace kestrow::InventoryEnums
