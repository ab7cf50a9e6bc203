#pragma once

#include "art/sets/room.h"

namespace kestrow::sets {

struct GlassWallOptions {
  float length = 20;  ///< Along x, centred on the pose.
  float height = 12;
};
Node& AddGlassWall(Node& parent, const Pose& pose = {}, const GlassWallOptions& options = {});

struct PillarOptions {
  float height = 12;
  Color band = Rgb(0x6fb0f7);
};
Node& AddPillar(Node& parent, const Pose& pose = {}, const PillarOptions& options = {});

/// A whole terminal, closed on every side, with the glass wall ahead and the apron outside. Give its camera
/// `SetHaze`.
Node& AddAirportHall(Node& parent, const Pose& pose = {}, const RoomOptions& options = {});

}  // namespace kestrow::sets
