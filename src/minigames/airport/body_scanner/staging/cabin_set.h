#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

/// The cabin, which stands in the main scene's terminal, in the stretch that it leaves clear for the desks
/// seen along +z. Passengers walk through it along its z, from the queue behind it.
namespace kestrow::XrayKabin {

/// Where the cabin's middle is, and how it is turned: a passenger stepping in faces its +z.
inline const Vec3 kCabinAt{2.1f, 0, 1.2f};
inline constexpr float kCabinTurn = 130;

struct CabinSet {
  Node& set;  ///< The furniture, shown with the level.
  Node& ray;  ///< Sweeps down and up once each time it is shown, and says "OnRayComplete" as it ends.
  MeshRenderer& nearSide;  ///< The side that would stand across the left of the fight's view.
};

CabinSet BuildCabinSet(Node& root);

}  // namespace kestrow::XrayKabin
