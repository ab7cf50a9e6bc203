#pragma once

#include "engine/scene/node.h"

namespace kestrow {

class Model;

struct RoadTileOptions {
  float length = 72;  ///< Along +z from its pose; a whole number of the road's stretches.
  int lanes = 3;      ///< Centred on x = 0.
  int seed = 1;       ///< Tiles of different seeds are furnished differently.
};

/// One stretch of a road out of town: the tarmac with its marks, grass on either side, trees, lamps and now
/// and then a billboard or a farm, merged. Laid end to end, tiles of any seeds meet without a seam.
Node& AddRoadTile(Node& parent, const Pose& pose = {}, const RoadTileOptions& options = {});

inline constexpr float kGantryBoardHeight = 7.4f;
/// An arch over a road of that width, with a blank board 2.5 high with its middle at `height`: a town's
/// limits, a finish. A chase camera that rides high passes under a taller one.
void RoadGantry(Model& m, float width, float height = kGantryBoardHeight);

}  // namespace kestrow
