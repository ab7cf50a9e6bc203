#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace kestrow {

/// Points in a plane: what is extruded, or turned on a lathe.
using Outline = std::vector<Vec2>;

/// These are centred on the origin and stand upright. A star's `waist` is its inner radius over its outer.
Outline StarOutline(float radius, int points = 5, float waist = 0.5f);
Outline ShieldOutline(float width, float height);
Outline HeartOutline(float width);

/// Replaces each corner by a curve that starts up to `radius` before it. An open outline keeps its two ends.
Outline RoundCorners(const Outline& outline, float radius, int steps = 3, bool closed = true);

}  // namespace kestrow
