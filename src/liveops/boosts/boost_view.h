#pragma once

namespace kestrow {

struct HomeSlots;

/// The manager, the strip above Play and the two offers.
void BuildBoosts(HomeSlots& home);

}  // namespace kestrow
