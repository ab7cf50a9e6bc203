#pragma once

#include "engine/ui/controls/button.h"
#include "shell/in_level/police_radio_feedback.h"

namespace kestrow {

class Scene;

/// Its node, hidden at first, is the level manager's `radioPanel`.
PoliceRadioFeedback& BuildRadio(Scene& scene);
/// The way out of a side game, in the top left corner. Its node is hidden at first; the caller wires it.
Button& BuildCloseOperationButton(Scene& scene);

}  // namespace kestrow
