#pragma once

#include "engine/scene/node.h"

namespace kestrow::SnifferDog {

/// In x and z, the floor within the hedges, the window and the entrance's rope.
inline const Rect kConcourseFloor{{-11, -3}, {11, 38}};

/// The hall that is searched: check-in and a lounge by the entrance, then the baggage carousel, a café and a
/// gift shop, and the gate at the far end. Whatever stands in the way has an Obstacle.
Node& BuildConcourse(Node& root);

}  // namespace kestrow::SnifferDog
