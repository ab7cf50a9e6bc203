#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// 3.8 tall; its arm reaches towards -z.
Node& AddStreetLamp(Node& parent, const Pose& pose = {});
Node& AddTrafficLight(Node& parent, const Pose& pose = {});
/// 1.7 long, for the sitting clips.
Node& AddBench(Node& parent, const Pose& pose = {}, Color color = palette::kWood);
Node& AddHydrant(Node& parent, const Pose& pose = {});
Node& AddBin(Node& parent, const Pose& pose = {}, Color color = palette::kTeal);
/// 3.2 by 1.4, open towards -z.
Node& AddBusStop(Node& parent, const Pose& pose = {});
Node& AddTrafficCone(Node& parent, const Pose& pose = {});

struct RoadBarrierOptions {
  float length = 2;  ///< It is 1.1 tall.
  Color color = palette::kRed;
};
Node& AddRoadBarrier(Node& parent, const Pose& pose = {}, const RoadBarrierOptions& options = {});

}  // namespace kestrow::sets
