#pragma once

#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"

namespace kestrow::SnifferDog {

struct SnifferHud {
  DetectionDogUIController& ui;
  DetectionDogUISettings uiSettings;  ///< All of the screen's but the root, which the scene adds and gives.
  Node& distCanvas;
  std::array<Handle<Node>, 3> distImages;
};

/// `line` is the text that the suspect says.
SnifferHud BuildHud(Node& root, DetectionDogController& controller, int line);

}  // namespace kestrow::SnifferDog
