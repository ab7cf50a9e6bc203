#pragma once

namespace kestrow {

struct HomeSlots;

/// Adds progression and the live events to the home screen.
void BuildFeatures(HomeSlots& home);

}  // namespace kestrow
