#pragma once

#include "art/vehicles/motorbike.h"
#include "engine/render/particle_emitter.h"
#include "minigames/action/moto/moto_chase_parts.h"

/// How the chase looks and feels beyond what its rules do.
namespace kestrow::MotoLevel {

/// Of the blasts that throw a bike over when its rider falls.
inline constexpr float kPoliceBikeThrow = 900, kSuspectBikeThrow = 1400;

/// Turns the bike's wheels by how far its node has come since the last frame.
void SpinWheels(Node& bike, const Motorbike& parts);

/// Keeps `rig` behind the bike, without its turns, until it crashes: along the road with it, and across it
/// most of the way.
void FollowRide(Node& rig, Node& bike, const MotoCrash& crash);

/// White streaks that rush past the camera, more of them the faster the ride.
ParticleEmitter& AddSpeedLines(Node& camera, const MotoLevelManager& level);

}  // namespace kestrow::MotoLevel
