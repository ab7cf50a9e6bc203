#pragma once

#include "minigames/airport/luggage/luggage_ui_manager.h"

namespace kestrow::LuggageAiport {

/// `weight` is the readout on the scale, which is part of the world.
LuggageUIManager& BuildHud(Node& root, Label& weight);

}  // namespace kestrow::LuggageAiport
