#pragma once

#include <string>

#include "art/sets/street.h"
#include "engine/scene/node.h"

namespace kestrow {

class Model;

struct RoadTileOptions {
  float length = 72;  ///< Along +z from its pose; a whole number of the road's stretches.
  int lanes = 3;      ///< Centred on x = 0.
  int seed = 1;       ///< Tiles of different seeds are furnished differently.
  /// Tarmac beyond the outer lanes on either side, a hard shoulder where a car can stop; the lamps, bushes
  /// and trees stand beyond it.
  float shoulder = 0;
};

/// One stretch of a road out of town: the tarmac with its marks, grass on either side, trees, lamps and now
/// and then a billboard or a farm, merged. Laid end to end, tiles of any seeds meet without a seam.
Node& AddRoadTile(Node& parent, const Pose& pose = {}, const RoadTileOptions& options = {});

/// A chase's avenue through town: a street from `from` on, with a billboard beside one pavement now and then.
struct AvenueOptions {
  sets::StreetOptions street;  ///< Its length counts from `from`.
  float from = 0;              ///< The z where it begins, behind the start.
  float billboardsFrom = 0, billboardsTo = 0, billboardGap = 100;  ///< Along z.
  int billboardSide = 1;                                           ///< +1 the right (+x), -1 the left.
};

/// The avenue under a node of that name, merged.
Node& AddAvenue(Node& parent, std::string name, const AvenueOptions& options);

inline constexpr float kGantryBoardHeight = 7.4f;
/// An arch over a road of that width, with a blank board 2.5 high with its middle at `height`: a town's
/// limits, a finish. A chase camera that rides high passes under a taller one.
void RoadGantry(Model& m, float width, float height = kGantryBoardHeight);

/// Where a chase ends: a gantry across the road with words on its board, and a trigger under it.
struct FinishGantryOptions {
  float z = 0;                        ///< Of the gantry, along the road.
  float width = 0;                    ///< Of the road.
  int textId = 0;                     ///< The board's words.
  const char* tag = "";               ///< The trigger's, which the chase's rules look for.
  float height = kGantryBoardHeight;  ///< Of the board's middle.
  float fontSize = 140;
};

/// The gantry as a node of that name under `parent`, where the trigger is.
Node& AddFinishGantry(Node& parent, std::string_view name, const FinishGantryOptions& options);

}  // namespace kestrow
