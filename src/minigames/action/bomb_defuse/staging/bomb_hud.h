#pragma once

#include "engine/render/camera.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"

namespace kestrow::BombDefuseLevel {

class RopeCollisionCalculator;
class RopeLevelEditor;

/// The countdown at the top, what to do at the bottom, until a plug is first picked up a hand that drags the
/// plug that may go first to its socket, and the board's rule whenever it refuses a move. The HUD listens to
/// the flow and the board, and its hint goes into the flow's settings.
BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow,
                        RopeCollisionCalculator& calculator, RopeLevelEditor& editor, const Camera& camera);

}  // namespace kestrow::BombDefuseLevel
