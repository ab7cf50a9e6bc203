#pragma once

#include "engine/scene/node.h"
#include "minigames/action/rescue/rescue_records.h"

// The five places of the rescue shooter, one for each level, and the practice stand: the set, and the cover
// and clutter that bullets chip, splinter and ring on.
namespace kestrow::Rescue {

/// One place for each level, in their order; all hidden but whichever the level shows.
std::vector<Handle<Node>> AddPlaces(Node& root, const RescueRecords& records);

/// The shooting range of the tutorial.
Node& AddPracticeRange(Node& root, const RescueRecords& records);

}  // namespace kestrow::Rescue
