#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

// Both samplers warn and give nothing for a wrong number of points.
namespace kestrow {
namespace CatmullRom {

/// Needs four points or more. Starts at the second point, and runs on past the last but one.
std::optional<std::vector<Vec3>> ComputeCatmullRomSpline(const std::vector<Vec3>& points, int numSamples);

}  // namespace CatmullRom

namespace Bezier {

/// Needs exactly four points. The samples run from the first to the last at nearly even distances.
std::optional<std::vector<Vec3>> ComputeUniformCubicBezierCurve(const std::vector<Vec3>& points,
                                                                int numSamples);

}  // namespace Bezier
}  // namespace kestrow
