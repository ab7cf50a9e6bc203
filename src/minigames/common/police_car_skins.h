#pragma once

#include "art/vehicles/blueprint.h"
#include "engine/scene/node.h"

namespace kestrow {

/// One of the player's police cars, by the inventory's index, for a level that shows whichever is chosen: the
/// node holds an Animator with "Idle" (parked, lights flashing) and "WheelAnimation" (driving: the body
/// rocks on the node "Rocking" under it, which holds the car). Hidden until the level shows it. The finish is
/// the car's (see `AddPoliceCar`).
Node& AddPoliceCarSkin(Node& parent, int index, Finish finish = Finish::Fine);

}  // namespace kestrow
