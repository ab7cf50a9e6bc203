#pragma once

#include "art/model/model_cache.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {

/// A barrow, as pushed by someone who stands at the origin.
void Cart(Model& m);

/// Two gloves before the camera, which pat while the animator's "SetSearch" is true.
Animator& AddSearchHands(Node& camera);

}  // namespace kestrow::CopPatrol
