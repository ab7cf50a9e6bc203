#pragma once

namespace kestrow {

struct HomeSlots;

/// The three side games' buttons and panels.
void BuildMissionLadders(const HomeSlots& home);

}  // namespace kestrow
