#pragma once

namespace kestrow {

class InventoryManager;
struct HomeSlots;

/// Lends the home page's platforms and camera to the screen while it is open, with a bay for each tab.
void BuildInventoryShowcase(HomeSlots& home, InventoryManager& screen);

}  // namespace kestrow
