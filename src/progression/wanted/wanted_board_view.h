#pragma once

namespace kestrow {

struct HomeSlots;

/// Hidden until `WantedPosterSystem::Button_OpenPanel`.
void BuildWantedBoard(HomeSlots& home);

}  // namespace kestrow
