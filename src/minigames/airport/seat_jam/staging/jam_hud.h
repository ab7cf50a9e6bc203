#pragma once

#include "minigames/airport/seat_jam/jam_sub_level.h"
#include "minigames/airport/seat_jam/jam_ui_manager.h"

namespace kestrow::AirportJam {

AirportJamUIManager& BuildHud(Node& root);
/// The line at the foot of the screen, under the mission's own node: the mission's tip, or else the label
/// that it gives, which the mission fills.
Handle<Label> BuildHint(Node& mission, const Mission& records);
/// The hands and the balloon, under the mission's node, for a mission with a tutorial passenger.
AirportJamTutorialSelector& BuildTutorial(Node& mission, const Mission& records);

}  // namespace kestrow::AirportJam
