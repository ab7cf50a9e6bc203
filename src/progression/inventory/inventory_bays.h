#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace kestrow {

// What stands round a platform at the origin, leaving the view from -z clear.
void AddLockerBay(Node& parent);
void AddKennelBay(Node& parent);
void AddGarageBay(Node& parent);

/// Both by gun.
struct GunRack {
  std::vector<Handle<Drawable>> guns;
  std::vector<Handle<Node>> outlines;
};
/// A board with a row for each family of guns.
GunRack AddGunRack(Node& parent);
/// Where that gun hangs on it.
Vec3 GunPlace(int index);
/// Across the board, its frame included.
float RackWidth();

}  // namespace kestrow
