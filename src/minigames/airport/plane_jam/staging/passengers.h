#pragma once

#include "engine/scene/node.h"

namespace kestrow::PlaneJam {

/// The pool's template. Thirty-nine are on screen at once, so each is a small toy on the common skeleton.
void BuildPassenger(Node& node);

}  // namespace kestrow::PlaneJam
