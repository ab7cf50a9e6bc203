#pragma once

namespace kestrow {

struct HomeSlots;

/// The focus overlay and the seven steps, whose buttons the features supply.
void BuildTutorials(HomeSlots& slots);

}  // namespace kestrow
