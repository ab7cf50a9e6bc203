#pragma once

#include "art/dogs/breed.h"
#include "engine/animation/animation_graph.h"

namespace kestrow {

/// "Idle", "Walk", "Sniff", "Track" (walking with the nose down) and "Bark", fitted to the breed's legs and
/// neck. Made once for each breed.
const AnimationGraph& DogGraph(const Breed& breed);

}  // namespace kestrow
