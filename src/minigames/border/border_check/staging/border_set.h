#pragma once

#include "engine/animation/animator.h"

namespace kestrow::BorderCheck {

struct BorderSet {
  Animator& barrier;  ///< "Open" lifts the arm, "Close" lowers it.
  Node& lane;         ///< The cars drive along its +z and stop at its origin.
};

/// The border post: the road through it, the barrier, the officers' booth under a canopy, flags and signs,
/// and the country on either side.
BorderSet BuildBorderSet(Node& root);

}  // namespace kestrow::BorderCheck
