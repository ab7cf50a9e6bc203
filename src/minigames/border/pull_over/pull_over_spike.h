#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

namespace kestrow::PullOver {

/// The spike strip that is thrown across the lane: it unrolls along x, and bursts a tyre where a car meets
/// it.
class PullOverSpikeController final : public Component {
 public:
  /// The strip's parts, which the scene makes and owns and gives once, as it makes it; all are required.
  struct Settings {
    Handle<Node> spikeTransform;           ///< The strip, which unrolls along its local x,
    Vec3 spikeOffScale{0.05f, 1, 1};       ///< rolled up,
    float spikeOnScale = 1;                ///< to this scale of x.
    Handle<ParticleEmitter> tireParticle;  ///< Bursts where a car's tyres meet the strip.
    Handle<Collider> spikeCollider;        ///< On while the strip is out.
  };

  explicit PullOverSpikeController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// Thrown and not yet reset: a second throw does nothing.
  bool isSpikeActive() const { return isSpikeActive_; }
  void ResetSpike();
  void OpenSpike();
  /// The burst at the car, on the strip's own height.
  void OpenParticle(Vec3 carPosition);

 private:
  bool isSpikeActive_ = false;
};

}  // namespace kestrow::PullOver
