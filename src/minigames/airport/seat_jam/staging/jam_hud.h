#pragma once

#include "minigames/airport/seat_jam/jam_sub_level.h"
#include "minigames/airport/seat_jam/jam_ui_manager.h"

namespace kestrow::AirportJam {

AirportJamUIManager& BuildHud(Node& root);
/// The line at the foot of the screen, under the mission's own node.
void BuildHint(AirportJamSubLevel& level);
/// The hands and the balloon, for a mission with a tutorial passenger.
AirportJamTutorialSelector& BuildTutorial(AirportJamSubLevel& level);

}  // namespace kestrow::AirportJam
