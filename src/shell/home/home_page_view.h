#pragma once

namespace kestrow {

struct HomeSlots;

/// What only the home tab shows: Play, the two rails and the links.
void BuildHomePage(HomeSlots& slots);

}  // namespace kestrow
