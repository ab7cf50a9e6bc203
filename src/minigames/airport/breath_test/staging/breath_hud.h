#pragma once

#include "minigames/airport/breath_test/air_port_ui_manager.h"

namespace kestrow::BreathTest {

/// The ticks, the decision buttons and the tap-to-start hint, wired to a new UI manager under the level's
/// canvas.
AirPortUIManager& BuildHud(Node& root);

}  // namespace kestrow::BreathTest
