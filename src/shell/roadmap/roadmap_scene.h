#pragma once

namespace kestrow {

struct HomeSlots;

/// What it takes of the home page's left edge, below the top bar.
inline constexpr float kRoadmapHeight = 816;

void BuildRoadmap(HomeSlots& slots);

}  // namespace kestrow
