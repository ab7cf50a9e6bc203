#pragma once

#include "art/ui/kit.h"
#include "liveops/race/race_event_manager.h"
#include "liveops/race/race_records.h"

/// The pieces of the race's two panels.
namespace kestrow::RaceEvent {

/// Sky and grass, in a rounded frame that clips what is added to it.
Node& AddScenery(Node& page, const Placement& placement);
/// The three chests on their steps, along the parent's lower edge: 800 by 330 units.
void AddPodium(Node& parent);
/// The rivals and the player tearing along a road at the parent's lower edge, 250 units high.
void AddCarsAtSpeed(Node& parent, const RaceRecords& records);
/// The player's lane is the lowest, and the first of those returned.
std::vector<RaceEventManager::Racer> AddTrack(Node& page, const Placement& placement,
                                              const RaceRecords& records);
/// With a blank label on its face.
Label& AddMedal(Node& parent, const Placement& placement, int place);

}  // namespace kestrow::RaceEvent
