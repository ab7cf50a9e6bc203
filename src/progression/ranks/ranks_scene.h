#pragma once

namespace kestrow {

struct HomeSlots;

/// The ranks and their gifts, the XP bar, the rank page, the ceremony and the home officers' insignia.
void BuildRanks(HomeSlots& home);

}  // namespace kestrow
