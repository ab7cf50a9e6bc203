#pragma once

#include "engine/math/rotation.h"

namespace kestrow::CopPatrol {

/// The patrol's speeds and distances suit people of 2.8 units, so the town and everyone in it are this much
/// larger than elsewhere. At that size the library's walk and sprint keep pace with the rules.
inline constexpr float kTownScale = 5.0f / 3;

// The officer starts at the origin and walks along +z, down the middle of a lane between two pavements.
inline constexpr float kFronts = 9.1f;

/// From the camera.
inline constexpr float kFinderReach = 18;

// A chase, measured from where the runner stood.
inline constexpr float kFirstObstacle = 26;
inline constexpr float kObstacleGap = 16;
inline constexpr int kObstacleCount = 6;
inline constexpr float kLeap = kFirstObstacle + kObstacleCount * kObstacleGap - 2;

inline Pose TownPose(Vec3 position, float yaw = 0) { return {position, {0, yaw, 0}, Vec3(kTownScale)}; }

}  // namespace kestrow::CopPatrol
