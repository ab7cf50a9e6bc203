#pragma once

#include "engine/math/rotation.h"

// Where the border post's parts stand, in the level's space, which is the world's. The rules' own literals
// fix some of it: the driver steps out at (-0.52, 0, -6.56) and the verdict's camera stands at (2.3, 1.6,
// -7.1) looking along -x, so the car stops at the barrier just beyond him, with its driver's door towards
// him.
namespace kestrow::BorderCheck {

/// The lane's frame: cars drive along its +z, which is the world's -z, and stop at its origin.
inline const Pose kLane{.position = {-2.4f, 0, -6}, .euler = {0, 180, 0}};
inline constexpr float kCarStart = -30, kCarGone = 40;
/// The barrier's post stands right of the lane, seen from the camera; its arm reaches across it.
inline const Pose kBarrierPost{.position = {-0.4f, 0, -9.9f}, .scale = Vec3(0.8f)};
inline constexpr float kBarrierArm = 4.6f;
/// Where the camera waits while a car comes and its clues are read: ahead of the car, over the booth's
/// shoulder.
inline const Pose kBarrierView{.position = {1.55f, 2.65f, -12.05f}, .euler = {11.5f, -34, 0}};
inline constexpr float kFieldOfView = 60;
/// The roof over the lanes, on a post at each corner: each post this far from its middle in x and in z, and
/// this thick and tall.
inline const Pose kCanopy{.position = {-0.9f, 0, -8.4f}};
inline constexpr Vec2 kCanopyPosts{5, 2.9f};
inline constexpr float kCanopyPostWidth = 0.36f, kCanopyHeight = 4.8f;
/// The fight's camera: nearer the driver, who has turned to face it.
inline const Pose kFightView{.position = {2.2f, 1.6f, -7.9f}, .euler = {10, -66, 0}};

}  // namespace kestrow::BorderCheck
