#pragma once

#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

void BuildHud(Node& root, TankGameManager& level);

}  // namespace kestrow::TankLevel
