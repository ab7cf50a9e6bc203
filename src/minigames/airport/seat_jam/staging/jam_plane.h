#pragma once

#include "engine/scene/node.h"

/// The airliner from above, with its roof cut away and its nose towards -z. Its pieces widen with their blend
/// shapes.
namespace kestrow::AirportJam {

/// From the edge of the floor to the outside of the hull.
inline constexpr float kHullWall = 1.5f;

/// The weight at which the hull fits a cabin that many cells wide, from 3 to 7.
float HullWeight(int columns);

/// Its origin is on the front edge of the cabin.
void BuildPlaneFront(Node& piece);
/// The walls beside one row.
void BuildPlaneMiddle(Node& piece);
/// Its origin is on the back edge of the cabin. The player's officer stands in its galley.
void BuildPlaneBack(Node& piece);
/// Both of them, for the narrowest hull; the blend shape sweeps them back.
void BuildPlaneWing(Node& piece);

}  // namespace kestrow::AirportJam
