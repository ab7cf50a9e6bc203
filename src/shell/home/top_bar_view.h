#pragma once

namespace kestrow {

struct HomeSlots;

/// The avatar, the four counters and the settings button.
void BuildTopBar(HomeSlots& slots);

}  // namespace kestrow
