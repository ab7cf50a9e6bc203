#pragma once

namespace kestrow {

struct HomeSlots;

/// The settings popup, hidden.
void BuildSettings(HomeSlots& slots);

}  // namespace kestrow
