#pragma once

#include "engine/scene/node.h"

namespace kestrow::CopPatrol {

class StreetCop_UIManager;

/// All that opens once a suspect is found: the ID card, the video offer, the dialogue and the verdicts.
void BuildCheckPanels(Node& hud, StreetCop_UIManager& ui);

}  // namespace kestrow::CopPatrol
