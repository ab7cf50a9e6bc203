#pragma once

#include "engine/scene/node.h"

namespace kestrow::AirportJam {

/// A template of the pool. Who they are goes by their place in it.
void BuildPassenger(Node& node);

}  // namespace kestrow::AirportJam
