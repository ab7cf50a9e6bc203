#pragma once

#include "art/sets/piece.h"

/// Roads and pavements run along z, centred on their pose. Both lie at y = 0, so nobody has to step up.
namespace kestrow::sets {

inline constexpr float kLaneWidth = 3;

struct RoadOptions {
  float length = 24;
  int lanes = 2;
  bool crossing = false;  ///< A zebra across its middle.
};
Node& AddRoad(Node& parent, const Pose& pose = {}, const RoadOptions& options = {});

struct PavementOptions {
  float length = 24;
  float width = 4;
  bool crossing = false;  ///< Lowers the kerb where a road of the same length has its zebra.
};
/// The kerb is on its -x side.
Node& AddPavement(Node& parent, const Pose& pose = {}, const PavementOptions& options = {});

}  // namespace kestrow::sets
