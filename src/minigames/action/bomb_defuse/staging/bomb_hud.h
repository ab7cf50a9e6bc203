#pragma once

#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"

namespace kestrow::BombDefuseLevel {

/// The countdown at the top, what to do at the bottom, and for a first-timer a hand that drags a plug. The
/// HUD listens to the flow, and its hint goes into the flow's settings.
BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow);

}  // namespace kestrow::BombDefuseLevel
