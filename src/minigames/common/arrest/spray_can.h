#pragma once

#include "engine/render/particle_emitter.h"
#include "minigames/common/arrest/pepper_gas_manager.h"

namespace kestrow {

/// The pepper spray as the player sees it, under the node that the finger drags: the can, its nozzle at the
/// node and turned to the suspect's face each frame, and the mist that widens from the nozzle to the face
/// while the finger is down.
struct SprayCan {
  Node& held;
  ParticleEmitter& mist;
};

SprayCan AddSprayCan(Node& dragged, PepperGasManager& pepper);

}  // namespace kestrow
