#pragma once

namespace kestrow {

struct HomeSlots;

/// What the top bar takes of the screen.
inline constexpr float kTopBarHeight = 226;

/// The three pages, still empty, and the tabs that switch them.
void BuildLayout(HomeSlots& slots);

}  // namespace kestrow
