#pragma once

#include "art/sets/room.h"

namespace kestrow::sets {

/// The squad room, with the crest and the pennant on the wall ahead, and lockers and desks along the walls.
/// The pose is left clear, for a podium.
Node& AddStationRoom(Node& parent, const Pose& pose = {},
                     const RoomOptions& options = {.ahead = 4.5f, .halfWidth = 7});

}  // namespace kestrow::sets
