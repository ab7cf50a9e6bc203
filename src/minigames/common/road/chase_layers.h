#pragma once

/// The collision layers of a chase on the road: a zone ahead of the player's vehicle that only the chased
/// one's hull may meet, so that the traffic overtaken never counts as the one chased.
namespace kestrow::chase_layers {

inline constexpr int kZone = 20;
inline constexpr int kChased = 21;

/// Lets the zone meet the chased hull's layer and nothing else; a chase's scene calls it as it is built.
void KeepTheZoneForTheChased();

}  // namespace kestrow::chase_layers
