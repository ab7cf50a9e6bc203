#pragma once

namespace kestrow {

class SuccessPanelManager;
struct HomeSlots;

/// Adds progression and the live events to the home screen.
void BuildFeatures(HomeSlots& home, SuccessPanelManager& success);

}  // namespace kestrow
