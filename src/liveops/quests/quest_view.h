/*
 * Declares the call that adds the quests to a home page.
 */
#pragma once

namespace kestrow {

struct HomeSlots;

void BuildQuests(HomeSlots& home);

}  // namespace kestrow
