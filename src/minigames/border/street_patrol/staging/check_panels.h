#pragma once

#include "engine/ui/label.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"

namespace kestrow {
class Button;
}

namespace kestrow::CopPatrol {

/// For the name of what a search has found, in red or in green.
Label& AddEvidenceTag(Node& parent, Vec2 at, Anchors anchors = anchor::kCenter);

/// The buttons of the check panels that the screen answers itself; the verdicts go to the rules. A row of
/// cars has no talk.
struct CheckButtons {
  Handle<Button> talk;
  Handle<Button> watchVideo;
  Handle<Button> noVideo;
};

/// All that opens once a suspect is found: the ID card, the video offer, the dialogue and the verdicts.
CheckButtons BuildCheckPanels(Node& hud, StreetCop_UIManager::Settings& ui);
/// The offer of a video before a check that costs one; the car ticket's too.
void BuildVideoOffer(Node& hud, StreetCop_UIManager::Settings& ui, CheckButtons& buttons);
void BindCheckButtons(const CheckButtons& buttons, StreetCop_UIManager& ui);

}  // namespace kestrow::CopPatrol
