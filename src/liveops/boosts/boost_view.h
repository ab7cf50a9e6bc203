#pragma once

namespace kestrow {

struct HomeSlots;

/// The manager, the strip under the top bar and the two offers.
void BuildBoosts(HomeSlots& home);

}  // namespace kestrow
