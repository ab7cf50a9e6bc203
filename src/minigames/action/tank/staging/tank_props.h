#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"

namespace kestrow {
class Model;
}

namespace kestrow::TankLevel {

/// Points along +z.
void Rocket(Model& m);
/// Sacks and gold, for the getaway car's bed.
void Loot(Model& m);

ParticleOptions FlyingBanknotes();

/// These two key the node "Wreck". The traffic's fires "Smash" when the tank runs into it.
AnimationGraph TrafficGraph();
AnimationGraph GetawayGraph();

}  // namespace kestrow::TankLevel
