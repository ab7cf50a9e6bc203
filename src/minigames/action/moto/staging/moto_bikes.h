#pragma once

#include "minigames/action/moto/moto_records.h"
#include "minigames/action/moto/moto_win_controller.h"
#include "minigames/action/moto/player_moto_controller.h"
#include "minigames/common/road/chase_layers.h"

namespace kestrow::MotoLevel {

/// Layers of the catch zone and of the suspect's bike: the one reaches only the other.
inline constexpr int kCatchLayer = chase_layers::kZone;
inline constexpr int kSuspectLayer = chase_layers::kChased;

struct BikeParts {
  PlayerMotoController* police = nullptr;
  MotoChaser* chaser = nullptr;
  MotoPathFollower* suspect = nullptr;
  MotoCrash* suspectCrash = nullptr;
  Node* suspectTag = nullptr;  ///< Over the suspect, until first in reach.
  Node* cameraFollow = nullptr;
  Camera* camera = nullptr;  ///< The level's, behind the police bike.
  Node* kickLean = nullptr;  ///< Of the police rider, rolled away from the suspect by the finale.
  Node* kickFoot = nullptr;  ///< The target of the police rider's right foot, and the knee's hint.
  Node* kickKnee = nullptr;
};

/// The fleeing bike and its rider, on their path.
MotoPathFollower& BuildSuspectBike(MotoLevelManager& level, const MotoRecords& records, BikeParts& parts);
/// The police bike with a rider for each officer, the catch zone ahead of it, and the camera behind.
PlayerMotoController& BuildPoliceBike(MotoLevelManager& level, const MotoRecords& records, BikeParts& parts);
/// The finale, wired to both bikes.
void BuildFinale(MotoLevelManager& level, const BikeParts& parts, ParticleEmitter& speedLines);

}  // namespace kestrow::MotoLevel
