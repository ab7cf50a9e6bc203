#pragma once

#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"

namespace kestrow::BombDefuseLevel {

class RopeCollisionCalculator;

/// The countdown at the top, what to do at the bottom, and until a plug is first picked up a hand that drags
/// one. The HUD listens to the flow, and its hint goes into the flow's settings.
BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow,
                        RopeCollisionCalculator& calculator);

}  // namespace kestrow::BombDefuseLevel
