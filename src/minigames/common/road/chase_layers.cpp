/*
 * Lets layer kZone collide with kChased and turns off its collisions with every other layer,
 * itself included.
 */
#include "minigames/common/road/chase_layers.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace kestrow::chase_layers {

void KeepTheZoneForTheChased() {
  for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersCollide(kZone, layer, layer == kChased);
}

}  // namespace kestrow::chase_layers
