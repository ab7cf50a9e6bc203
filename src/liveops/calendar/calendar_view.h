/*
 * Builds the daily calendar into the home screen's slots and wires it up.
 */
#pragma once

namespace kestrow {

struct HomeSlots;

void BuildCalendar(HomeSlots& home);

}  // namespace kestrow
