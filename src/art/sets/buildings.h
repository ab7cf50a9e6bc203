#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// Every building fills a lot of this width, and is as deep.
inline constexpr float kLotWidth = 6;
/// Even designs are shops and odd ones homes.
inline constexpr int kBuildingDesignCount = 14;

/// Its front wall is at the pose, and its awning or steps reach up to 1.2 before it. Any number is a
/// `design`.
Node& AddBuilding(Node& parent, const Pose& pose = {}, int design = 0);

struct BuildingRowOptions {
  int lots = 5;  ///< Side by side along x, centred on the pose.
  int seed = 1;
  float gardens = 0.12f;  ///< The share of lots that hold trees instead.
};
/// No design comes again before all the others have.
Node& AddBuildingRow(Node& parent, const Pose& pose = {}, const BuildingRowOptions& options = {});

}  // namespace kestrow::sets
