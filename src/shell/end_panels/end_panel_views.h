#pragma once

#include "shell/end_panels/end_game_selection.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/end_panels/success_panel_manager.h"

namespace kestrow {

class Scene;

/// Hidden until its node is activated. The caller wires `mainPage`.
SuccessPanelManager& BuildSuccessPanel(Scene& scene);
/// Hidden until its node is activated. The caller wires `mainPage` and `roadmap`.
FailPanelManager& BuildFailPanel(Scene& scene);
EndGameSelection& BuildChaseOffer(Scene& scene);

}  // namespace kestrow
