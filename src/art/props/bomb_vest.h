#pragma once

#include "art/model/model.h"

namespace kestrow {

/// A vest of five red sticks with their caps, strapped to a board: lying flat, its sticks along z and its
/// face up (+y), in a wearer's units. Upright against a chest it is turned a quarter about x.
void BombVest(Model& m);

}  // namespace kestrow
