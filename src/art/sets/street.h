#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// A street is made of stretches of this length, each culled by itself.
inline constexpr float kStretchLength = 24;

struct StreetOptions {
  float length = 96;   ///< From the pose along +z, rounded up to whole stretches.
  int lanes = 2;       ///< The road is centred on x = 0.
  float pavement = 4;  ///< The width of each.
  int seed = 1;
  int crossingEvery = 3;  ///< Stretches, beginning with the second; 0 for none.
  /// Puts lamps and trees within 1 unit of the kerb and seats and bins within 1.5 of the fronts. The road and
  /// the middle of the pavements stay clear.
  bool furnished = true;
  /// Closes the far end with a cross street and a row of buildings; without it the road runs on out of
  /// town there, for a road of the same lanes to carry on.
  bool farEnd = true;
};

/// A whole street between two rows of buildings, closed at each end by a cross street, with a skyline and
/// clouds. Merge it, and give its camera `SetHaze(camera, 80)`: then its length costs a frame nothing.
Node& AddStreet(Node& parent, const Pose& pose = {}, const StreetOptions& options = {});

}  // namespace kestrow::sets
