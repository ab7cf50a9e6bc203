#pragma once

#include "minigames/action/tank/tank_records.h"
#include "minigames/action/tank/tank_rocket.h"
#include "minigames/action/tank/tank_sight.h"

/// Stages all that drives or flies, under the level's root.
namespace kestrow::TankLevel {

/// A pickup full of loot, with the thief on its back and a health bar over him.
void BuildGetawayCar(TankGameManager& level, const TankRecords& records);
/// The gun and its sight, for the HUD to complete with its cross hairs and reload ring and give them.
struct TankGun {
  TankAttack& attack;
  TankAttackSettings aim;
  TankSight& sight;
  TankSightSettings sighting;
};

/// With the camera, the gun and the rocket. The getaway car must be there already.
TankGun BuildTank(TankGameManager& level, const Route& route);
void BuildTraffic(TankGameManager& level, const TankRecords& records);

}  // namespace kestrow::TankLevel
