/*
 * Declares the people of a patrol and the function that builds them from their records.
 */
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/patrol_records.h"

namespace kestrow::CopPatrol {

class NpcController;
class StreetCop_GameManager;
class TakeDownCrew;

struct PatrolCast {
  std::vector<Handle<NpcController>> suspects;  ///< In the order of their records.
  Handle<TakeDownCrew> crew;
};

// `suspects` must not be empty, and the game's current variant must already have its screen and
// officer.
PatrolCast BuildCast(Node& patrol, StreetCop_GameManager& game, const std::vector<SuspectRecord>& suspects);

}  // namespace kestrow::CopPatrol
