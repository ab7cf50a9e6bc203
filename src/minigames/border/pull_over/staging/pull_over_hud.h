#pragma once

#include "minigames/border/pull_over/pull_over_ui_controller.h"
#include "minigames/common/hand_search/hand_search_ui.h"

namespace kestrow::PullOver {

struct PullOverHud {
  PullOverUIController& ui;  ///< Its buttons are bound; its settings are the scene's to give.
  PullOverScreen screen;
  HandSearch::HandSearchUI& fillBar;
  Node& searchHint;  ///< Over the search, until the first find.
};

/// The level's canvas: the radar's hint, the four panels of buttons, the found thing's name, the wipe
/// between views and the runner's banner.
PullOverHud BuildHud(Node& root);

}  // namespace kestrow::PullOver
