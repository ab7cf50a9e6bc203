#pragma once

namespace kestrow {

struct HomeSlots;

/// The lucky wheel's home button and its popup.
void BuildLuckyWheel(HomeSlots& home);

}  // namespace kestrow
