#pragma once

#include "shell/flow/level_types.h"

namespace kestrow {

class SuccessPanelManager;
struct HomeSlots;

/// Adds progression and the live events to the home screen.
void BuildFeatures(HomeSlots& home, SuccessPanelManager& success, SceneSet set);

}  // namespace kestrow
