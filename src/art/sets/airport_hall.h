#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

struct GlassWallOptions {
  float length = 20;  ///< Along x, centred on the pose.
  float height = 12;
};
Node& AddGlassWall(Node& parent, const Pose& pose = {}, const GlassWallOptions& options = {});

struct WallOptions {
  float length = 20;  ///< Along x, centred on the pose.
  float height = 12;
  Color color = Rgb(0xe9effc);
  Color dado = Rgb(0x8fbcf5);  ///< Its lowest 1.1 units.
};
/// Seen from the front only, so a camera may look into a room through it.
Node& AddWall(Node& parent, const Pose& pose = {}, const WallOptions& options = {});

struct PillarOptions {
  float height = 12;
  Color band = Rgb(0x6fb0f7);
};
Node& AddPillar(Node& parent, const Pose& pose = {}, const PillarOptions& options = {});

/// Distances from the pose, which is where the action stands.
struct HallOptions {
  float ahead = 8;  ///< To the glass wall, along +z.
  float behind = 12;
  float halfWidth = 12;
  /// Puts seats, plants, pillars, desks and signs within 2.5 units of the walls, and leaves the rest clear.
  bool furnished = true;
};
/// A whole terminal, closed on every side, with the apron outside. Give its camera `SetHaze`.
Node& AddAirportHall(Node& parent, const Pose& pose = {}, const HallOptions& options = {});

}  // namespace kestrow::sets
