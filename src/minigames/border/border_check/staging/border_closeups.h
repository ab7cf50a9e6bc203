#pragma once

#include "art/vehicles/vehicle.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class MalManager;

/// The opening tools, one of each kind for every day: the blade, the grinder and the crowbar.
struct OpeningTools {
  Node& blade;
  Node& grinder;
  Node& crowbar;  ///< Its model lies in the frame of the car at the barrier.
};

/// What a close-up is built on: the car that hides the goods, and the parts of the level that it works with.
struct CloseUpSite {
  const CheckStageRecord& day;
  Vehicle& car;
  Node& camera;
  Node& hud;
  MalManager& collector;
  Node& crowbarFrame;  ///< Where the crowbar's model is placed: the lane at the barrier.
};

/// The hiding place's frame on the car: at its spot, or its mirror image on the left, moved by `shift` in
/// that frame; +z out of the surface there.
Node& HidingPlace(Vehicle& car, HidePoint place, Vec3 shift = {}, bool leftSide = false);

/// The day's close-up, with its covers, goods and hints laid over the car at its hiding place. The camera's
/// poses that the records give in the place's frame come back in the world's, as the rules want them.
BorderStage& BuildCloseUp(const CloseUpSite& site, FoundItem& item);

/// Sizes the crowbar's model to the cover that it prises on the day: a hand's length at a wing mirror, an
/// arm's at a door.
void FitCrowbar(Node& crowbar, HidePoint place);

OpeningTools BuildOpeningTools(Node& root, Node& crowbarFrame, Node& camera, MalManager& collector);

}  // namespace kestrow::BorderCheck
