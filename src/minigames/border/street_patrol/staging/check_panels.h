#pragma once

#include "engine/ui/label.h"

namespace kestrow::CopPatrol {

class StreetCop_UIManager;

/// For the name of what a search has found, in red or in green.
Label& AddEvidenceTag(Node& parent, Vec2 at, Anchors anchors = anchor::kCenter);

/// All that opens once a suspect is found: the ID card, the video offer, the dialogue and the verdicts.
void BuildCheckPanels(Node& hud, StreetCop_UIManager& ui);

}  // namespace kestrow::CopPatrol
