#pragma once

#include <algorithm>
#include <cmath>

#include "art/sets/road.h"

namespace kestrow {

/// The lanes of a straight road along +z, centred on x = 0. Lane 0 is the leftmost, on -x.
struct RoadLanes {
  int count = 2;
  float width = sets::kLaneWidth;

  float HalfWidth() const { return count * width / 2; }
  /// The middle of a lane.
  float X(int lane) const { return (lane + 0.5f) * width - HalfWidth(); }
  /// The lane whose middle is nearest, held to the road.
  int Nearest(float x) const {
    return std::clamp(static_cast<int>(std::floor((x + HalfWidth()) / width)), 0, count - 1);
  }
};

}  // namespace kestrow
