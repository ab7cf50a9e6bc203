#pragma once

#include "minigames/border/car_cops/car_cops_ui_manager.h"

namespace kestrow::CarCops {

/// What the scene wires beyond the screen's own parts.
struct CarCopsHud {
  CarCopsUIManager& ui;
  Node& node;
  RectTransform& cardHolder;
  /// Where a thing taken out of the trunk is named as it lands.
  Node& findTag;
  /// Beyond the rules' five: what to do in an open trunk, and what the decision hangs on.
  Node& trunkHint;
  Node& decisionHint;
};

/// The screen: the ID card in both layouts, the driver's bubble, the slider, the hints, the trunk's marks and
/// the decisions; wired to the UI manager, which the camera and the root are given later.
CarCopsHud BuildHud(Node& root);

}  // namespace kestrow::CarCops
