#pragma once

#include "art/sets/ground.h"

namespace kestrow::sets {

struct WallOptions {
  float length = 20;  ///< Along x, centred on the pose.
  float height = 12;
  Color color = Rgb(0xe0eafb);
  Color dado = Rgb(0x8fbcf5);  ///< Its lowest 1.1 units.

  WallOptions OfLength(float other) const { return {other, height, color, dado}; }
};
/// Seen from the front only, so a camera may look into a room through it.
Node& AddWall(Node& parent, const Pose& pose = {}, const WallOptions& options = {});

/// Distances to the walls from the place where the action stands.
struct RoomOptions {
  float ahead = 8;  ///< Along +z.
  float behind = 12;
  float halfWidth = 12;
  bool furnished = true;  ///< Furniture keeps within 2.5 units of the walls.
};

/// What is added to a wall faces into the room, and stands before the wall at a negative z.
struct Room {
  Node& left;
  Node& right;
};
/// A floor and three walls; the wall ahead is the caller's. There is no ceiling, which would hide the sun.
Room AddOpenRoom(Node& parent, const RoomOptions& options, FloorOptions floor = {},
                 const WallOptions& walls = {});

}  // namespace kestrow::sets
