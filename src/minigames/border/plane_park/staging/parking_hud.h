#pragma once

#include "minigames/border/plane_park/parking_level_ui.h"

namespace kestrow::PlanePark {

/// What staging needs of the HUD besides the UI manager: the marks of the bumps that are forgiven, and the
/// line under the loss overlay that says what went wrong.
struct ParkingHud {
  ParkingLevelUI& ui;
  Handle<Node> node;
  std::vector<Handle<Node>> bumpMarks;
  Handle<Label> lossReason;
};

/// The slider along the bottom over `steering` either side of 0, its hand, the stand's request, the
/// instruction, the bumps and the two overlays, under the level's canvas.
ParkingHud BuildHud(Node& root, float steering);

}  // namespace kestrow::PlanePark
