#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kestrow::playtest {

/// A vehicle of a chase's traffic, as its box stands at the start, that drives straight on along +z.
struct TrafficBox {
  Node* car;
  Vec3 from;
  Vec2 half;  ///< Across (x) and along (z) the road.
};

/// Half the footprint of a node's solid box, across and along the road.
inline Vec2 HalfFootprint(Node& node) {
  for (const BoxCollider* box : node.FindAll<BoxCollider>(Among::All)) {
    if (box->isTrigger) continue;
    const Vec3 scale = box->GetNode().Scale();
    return Vec2(box->size.x * scale.x, box->size.z * scale.z) / 2.0f;
  }
  return {};
}

/// Whether two footprints overlap, each at its middle.
inline bool Meet(Vec3 a, Vec2 halfA, Vec3 b, Vec2 halfB) {
  return std::abs(a.x - b.x) < halfA.x + halfB.x && std::abs(a.z - b.z) < halfA.y + halfB.y;
}

}  // namespace kestrow::playtest
