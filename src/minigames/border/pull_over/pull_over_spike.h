#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

namespace kestrow::PullOver {

/// The spike strip that is thrown across the lane: it unrolls along x, and bursts a tyre where a car meets
/// it.
class PullOverSpikeController final : public Component {
 public:
  Handle<Node> spikeTransform;
  Vec3 spikeOffScale{0.05f, 1, 1};
  float spikeOnScale = 1;  ///< Of x, unrolled.
  Handle<ParticleEmitter> tireParticle;
  Handle<Collider> spikeCollider;
  bool isSpikeActive = false;

  void ResetSpike();
  void OpenSpike();
  /// The burst at the car, on the strip's own height.
  void OpenParticle(Vec3 carPosition);
};

}  // namespace kestrow::PullOver
