#pragma once

namespace kestrow {
struct HomeSlots;
}

namespace kestrow::cheat {

/// Both panels and the log console, on a canvas that stays up during levels.
void BuildCheats(HomeSlots& home);

}  // namespace kestrow::cheat
