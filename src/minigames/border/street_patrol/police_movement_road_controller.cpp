/*
 * Moves a node along a spline by adding speed times frame time to a travelled distance and placing
 * the node there. The distance counts along the current path, so changing path starts it again
 * from zero.
 */
#include "minigames/border/street_patrol/police_movement_road_controller.h"

#include "engine/frame/time.h"
#include "engine/scene/node.h"
#include "engine/spline/spline_path.h"

namespace kestrow::CopPatrol {

void PoliceMovementRoadController::OnLevelInit() {
  isActive_ = false;
  currentSelectedPath_ = settings.walkPath;
  distanceTravelled_ = 0;
}

void PoliceMovementRoadController::MyUpdate() {
  if (isActive_) MoveOnPath();
}

void PoliceMovementRoadController::MoveOnPath() {
  distanceTravelled_ += currentSpeed_ * Time::Delta();
  currentSelectedPath_->Place(GetNode(), distanceTravelled_);
}

void PoliceMovementRoadController::SetRunPath() {
  // The anchor moves first, so that distance 0 is where the node already stands and it doesn't
  // jump.
  settings.runPath->MoveAnchor(0, GetNode().Position());
  currentSelectedPath_ = settings.runPath;
  distanceTravelled_ = 0;
}

float PoliceMovementRoadController::CompletedAmount() const {
  // A distance of 5 on a path 20 long gives 0.25.
  return InverseLerp(0, currentSelectedPath_->Length(), distanceTravelled_);
}

}  // namespace kestrow::CopPatrol
