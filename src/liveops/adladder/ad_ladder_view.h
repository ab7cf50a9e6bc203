#pragma once

namespace kestrow {

struct HomeSlots;

/// The gift trail: its service, its panel and its home button.
void BuildAdLadder(HomeSlots& home);

}  // namespace kestrow
