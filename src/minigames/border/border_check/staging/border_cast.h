#pragma once

#include <vector>

#include "art/people/figure.h"
#include "engine/animation/constraints.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow::BorderCheck {

class BorderCarManager;
class BorderCheckController;
class BorderUI;

/// The officer and the dog of the search walk, round the car at the barrier in `lane`'s frame; `links` names
/// the rest of the level.
DogRotater& BuildSearchWalk(Node& root, Node& lane, Node& camera, Node& hud, DogRotaterSettings links);

/// A driver who steps out to be judged, with the knife that a resisting one pulls, his handcuffs and the pose
/// of cuffed hands.
struct Driver {
  Figure& figure;
  Node& knife;
  Node& handcuffs;
  Rig& cuffs;
};

/// One driver for each of `people`, by their outfits' ids, hidden in holders of their own (`AddSuspect`) that
/// the verdict places and leads away.
std::vector<Driver> BuildDrivers(Node& root, const std::vector<std::string>& people,
                                 ResisterHitManager& resister);

}  // namespace kestrow::BorderCheck
