#pragma once

namespace kestrow {

struct HomeSlots;

void BuildRace(HomeSlots& home);

}  // namespace kestrow
