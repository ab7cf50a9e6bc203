#pragma once

#include "minigames/border/plane_park/park_controller_man.h"
#include "minigames/border/plane_park/parking_records.h"

namespace kestrow::PlanePark {

/// The player's officer in a safety vest, with a lit wand in each hand, at `pose` facing the plane, as the
/// marshal's one animator. `steering` is the slider's range, at whose ends the wands point the way.
ParkControllerMan& AddMarshal(Node& parent, const Pose& pose, float steering);

/// Someone at work on the apron, with the trigger of a person about their body.
void AddBystander(Node& parent, const Bystander& bystander);

}  // namespace kestrow::PlanePark
