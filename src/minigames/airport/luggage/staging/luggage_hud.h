#pragma once

#include "minigames/airport/luggage/luggage_ui_manager.h"

namespace kestrow::LuggageAiport {

/// `weight` is the readout on the scale, which is part of the world; `decisions` the root's tally, which the
/// markers follow.
LuggageUIManager& BuildHud(Node& root, Label& weight, TallyView decisions);

}  // namespace kestrow::LuggageAiport
