#pragma once

#include "minigames/border/plane_park/parking_level_ui.h"

namespace kestrow::PlanePark {

/// What staging needs of the HUD besides the UI manager: the marks of the bumps that are forgiven, the line
/// under the loss overlay that says what went wrong, and a short reminder of the goal for when its hint has
/// gone.
struct ParkingHud {
  ParkingLevelUI& ui;
  Handle<Node> node;
  std::vector<Handle<Node>> bumpMarks;
  Handle<Label> lossReason;
  Handle<Node> goalReminder;
};

/// The slider along the bottom over `steering` either side of 0, its hand, the stand's request, the
/// instruction, the bumps and the two overlays, under the level's canvas.
ParkingHud BuildHud(Node& root, float steering);

}  // namespace kestrow::PlanePark
