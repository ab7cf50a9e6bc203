#pragma once

#include "engine/math/rotation.h"

namespace kestrow::AirportJam {

/// The camera looks straight down, so that a tap lands on the cell under it. People and furniture lean back
/// to show it their fronts, and float clear of the floor: from there, height only says what hides what.
inline Pose Leaning(float x, float z, float scale = 1.27f) { return {{x, 1.5f, z}, {61, 0, 0}, Vec3(scale)}; }

/// Where in a cell a chair stands, or a passenger's feet.
inline constexpr float kFootZ = -0.66f;

}  // namespace kestrow::AirportJam
