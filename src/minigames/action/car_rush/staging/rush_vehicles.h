#pragma once

#include "minigames/action/car_rush/ai_car.h"
#include "minigames/action/car_rush/chaser.h"
#include "minigames/action/car_rush/player_car_controller.h"
#include "minigames/action/car_rush/rush_crash.h"
#include "minigames/action/car_rush/rush_records.h"
#include "minigames/common/road/chase_layers.h"
#include "minigames/common/road/road_lanes.h"

/// Stages all that drives, under the level's root.
namespace kestrow::RushLevel2 {

/// The layers of the chase zone and of the fleeing car's hull, which alone meet each other.
inline constexpr int kChaseZoneLayer = chase_layers::kZone;
inline constexpr int kFleeingCarLayer = chase_layers::kChased;

struct PoliceCarParts {
  Handle<PlayerCarController> controller;
  Handle<Crash> crash;
  Handle<Chaser> chaser;
  Chaser::Settings chasing;  ///< The chase zone's, for the HUD to complete with its bar and panel.
};

/// The player's car, one model of each police car with only the chosen one shown, and the camera behind it.
PoliceCarParts BuildPoliceCar(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes);
/// One model for each car that a pull-over may stop, each with two rope anchors and the smoke of a caught
/// car; only the one pulled over shows.
AiCar& BuildFleeingCar(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes);
void BuildTraffic(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes);

}  // namespace kestrow::RushLevel2
