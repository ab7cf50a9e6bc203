#pragma once

namespace kestrow {

struct HomeSlots;

/// The inventory's tab of the home screen, with its showcase.
void BuildInventory(HomeSlots& home);

}  // namespace kestrow
