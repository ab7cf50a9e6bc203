#pragma once

#include "shell/flow/level_types.h"

namespace kestrow {

struct HomeSlots;

/// The three side games' buttons and panels.
void BuildMissionLadders(const HomeSlots& home, SceneSet set);

}  // namespace kestrow
