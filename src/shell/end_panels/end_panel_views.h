#pragma once

#include "shell/end_panels/end_game_selection.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/flow/level_types.h"

namespace kestrow {

class Scene;

/// Hidden until its node is activated. The caller wires `mainPage`.
SuccessPanelManager& BuildSuccessPanel(Scene& scene);
/// Hidden until its node is activated. The caller wires `mainPage` and `roadmap`.
FailPanelManager& BuildFailPanel(Scene& scene);
/// Its buttons show the chases that the set's scene tables open.
EndGameSelection& BuildChaseOffer(Scene& scene, SceneSet set);

}  // namespace kestrow
