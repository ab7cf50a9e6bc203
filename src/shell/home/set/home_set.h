#pragma once

namespace kestrow {

struct HomeSlots;

/// The square before the station, the showcase on it and the main camera.
void BuildHomeSet(HomeSlots& slots);

}  // namespace kestrow
