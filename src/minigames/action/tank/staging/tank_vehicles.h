#pragma once

#include "minigames/action/tank/tank_records.h"
#include "minigames/action/tank/tank_rocket.h"
#include "minigames/action/tank/tank_sight.h"

/// Stages all that drives or flies, under the level's root.
namespace kestrow::TankLevel {

/// A pickup full of loot, with the thief on its back and a health bar over him.
TankCarPathFollower& BuildGetawayCar(TankGameManager& level, const TankRecords& records);
/// The gun and its sight, for the HUD to complete with its cross hairs and reload ring and give them.
struct TankGun {
  TankAttack& attack;
  TankAttackSettings aim;
  TankSight& sight;
  TankSightSettings sighting;
};

/// With the camera, whose mount goes into the root's settings, the gun and the rocket. The getaway car must
/// be in the settings already.
TankGun BuildTank(TankGameManager& level, TankGameManager::Settings& settings, const Route& route);
void BuildTraffic(TankGameManager& level, const TankRecords& records);

}  // namespace kestrow::TankLevel
