#pragma once

#include "art/vehicles/motorbike.h"
#include "engine/render/particle_emitter.h"
#include "minigames/action/moto/moto_chase_parts.h"

/// How the chase looks and feels beyond what its rules do.
namespace kestrow::MotoLevel {

/// Of the blows that throw a 180-mass bike over when its rider falls, from behind it: about 5 and 9 units a
/// second at the bike's middle, on along the road as it rode.
inline constexpr float kPoliceBikeThrow = 1400, kSuspectBikeThrow = 2600;
/// How each goes over: the suspect's away from the police bike on his left, which kicks him; the police
/// bike the other way.
inline const Vec3 kSuspectBikeShove{350, 0, 0}, kPoliceBikeShove{-300, 0, 0};

/// Turns the bike's wheels by how far its node has come since the last frame.
void SpinWheels(Node& bike, const Motorbike& parts);

/// Keeps `rig` behind the bike, without its turns: along the road with it, and across it most of the way;
/// once it has crashed, where it came down, across to the wreck and the thrown rider.
void FollowRide(Node& rig, Node& bike, const MotoCrash& crash);

/// In the finale, eases the suspect's bike in from the left kerb to `leftmost`: the police bike draws up on
/// his left, and beside a suspect in the leftmost lane it rode the pavement, through its lamps.
void KeepOffTheKerb(Node& suspect, const MotoCrash& crash, float leftmost);

/// White streaks that rush past the camera, more of them the faster the ride.
ParticleEmitter& AddSpeedLines(Node& camera, const MotoLevelManager& level);

}  // namespace kestrow::MotoLevel
