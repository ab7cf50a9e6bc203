#pragma once

#include "minigames/airport/breath_test/air_port_ui_manager.h"

namespace kestrow::BreathTest {

/// The ticks, the decision buttons and the tap-to-start hint, wired to a new UI manager under the level's
/// canvas, which hands its decisions to `level`.
AirPortUIManager& BuildHud(Node& root, AirPortManager& level);

}  // namespace kestrow::BreathTest
