#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// The load that a logic frame is budgeted for, under `root`: 5,000 nodes, 500 tweens, 200 routines and
/// 150 animators of 20 bones, of which a few are always cross-fading.
void BuildBusyScene(Node& root);

/// The same without the tweens, which run on while their targets are inactive.
void BuildScenery(Node& root);

}  // namespace kestrow
