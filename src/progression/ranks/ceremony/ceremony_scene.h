/*
 * Declares the call that adds the promotion ceremony to the home screen.
 */
#pragma once

namespace kestrow {

struct HomeSlots;
class RankManager;

void BuildCeremony(HomeSlots& home, RankManager& ranks);

}  // namespace kestrow
