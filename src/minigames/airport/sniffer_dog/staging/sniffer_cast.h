#pragma once

#include "art/people/figure.h"
#include "engine/render/particle_emitter.h"
#include "minigames/airport/sniffer_dog/sniffer_records.h"

namespace kestrow::SnifferDog {

struct Suspect {
  Figure& figure;
  Node& suitcase;
  ParticleEmitter& scent;
};

/// One who is taken down looks at `camera` while falling.
Suspect BuildSuspect(Node& root, const Variant& variant, Node& camera);

/// Each is an Obstacle.
void BuildTravellers(Node& root, const std::vector<TravellerData>& travellers, Node& scooter);

}  // namespace kestrow::SnifferDog
