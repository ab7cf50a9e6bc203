#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

struct StationSquareOptions {
  /// From the pose to the road, along +z. The road is 6 wide and the station's front 3.5 beyond it.
  float forecourt = 3;
  /// Of the square behind the pose, for a camera that starts further back.
  float behind = 12;
};
/// The station among its neighbours, seen across the road from a paved square at the pose. Give its camera
/// `SetHaze`.
Node& AddStationSquare(Node& parent, const Pose& pose = {}, const StationSquareOptions& options = {});

}  // namespace kestrow::sets
