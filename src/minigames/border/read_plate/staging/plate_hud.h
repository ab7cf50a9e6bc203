#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "minigames/border/read_plate/car_plate_ui.h"

namespace kestrow::CarPlateCheck {

/// The screen's working parts, for staging to wire.
struct PlateHud {
  Node& hud;
  UICarIDController::Settings card;
  CarPlateUIShower::Settings marker;
  CarPlateUIControlller::Settings buttons;
  GasButtonIEventHandler& pedal;
  GasButtonIEventHandler::Settings
      pedalParts;  ///< With the pedal's animator and hint, for the scene to complete.
  Handle<Button> chaseLetGo, pullOver, ram, talkLetGo, fine, arrest;
};

/// The ID card at the top, the plate marker, the chase's and the talk's buttons, the pedal and the hints of
/// a first play. The buttons are wired to `ui`, which staging adds first.
PlateHud BuildHud(Node& root, Camera& camera);

}  // namespace kestrow::CarPlateCheck
