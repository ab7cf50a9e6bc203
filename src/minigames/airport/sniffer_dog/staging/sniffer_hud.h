#pragma once

#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"

namespace kestrow::SnifferDog {

/// Also gives `controller` its distance indicator. `line` is the text that the suspect says.
DetectionDogUIController& BuildHud(Node& root, DetectionDogController& controller, int line);

}  // namespace kestrow::SnifferDog
