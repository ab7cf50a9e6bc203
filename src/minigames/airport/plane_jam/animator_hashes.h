#pragma once

/// The states of the men's and the planes' animators.
namespace kestrow::PlaneJam::AnimatorHashes {

inline constexpr char Idle[] = "Idle";
inline constexpr char Drive[] = "Drive";
inline constexpr char Gone[] = "Gone";
inline constexpr char Walk[] = "Walk";
inline constexpr char Sitting[] = "Sitting";

}  // namespace kestrow::PlaneJam::AnimatorHashes
