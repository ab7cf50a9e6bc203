#pragma once

// What several parts of the border check must agree on, in seconds and in units along the walk.
namespace kestrow::BorderCheck {

/// Where the search walk begins, along its path, and how long the walk round a car is: the find test goes
/// round again after it. A hiding place must lie well away from the start, at 9.42 round the loop.
inline constexpr float kWalkStart = -5.578104f;
inline constexpr float kWalkLoop = 15;
/// A hiding place is found this far either side of its place along the walk.
inline constexpr float kFindWindow = 0.2f;

/// Every flight of the camera into a close-up.
inline constexpr float kCloseUpFlight = 1;
/// To the pose from which the goods are collected.
inline constexpr float kToCollection = 0.5f;
/// A cover that comes off moves away in this time.
inline constexpr float kCoverOff = 1;
/// A crowbar slides in from this far to the left, in this time.
inline constexpr float kCrowbarInset = 0.1f, kCrowbarSlide = 0.5f;
/// Degrees a second of a crowbar's swing.
inline constexpr float kRockSpeed = 15;

}  // namespace kestrow::BorderCheck
