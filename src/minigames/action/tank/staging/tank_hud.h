#pragma once

#include "minigames/action/tank/staging/tank_vehicles.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

/// The progress to the town's edge and the aiming hint, into the root's settings, and the gun's cross hairs
/// with their reload ring, which it gives the gun and its sight.
void BuildHud(Node& root, TankGameManager::Settings& settings, TankGun gun);

}  // namespace kestrow::TankLevel
