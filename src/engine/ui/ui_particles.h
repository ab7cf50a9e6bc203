#pragma once

#include "engine/render/particle_effect.h"
#include "engine/ui/graphic.h"

namespace kestrow {

/// Particles on a canvas, flying from the node's pivot. They are layered, faded and clipped like any graphic.
class UiParticles : public Graphic, public ParticleEffect {
 public:
  explicit UiParticles(ParticleOptions options = {}) : ParticleEffect(*this, std::move(options)) {
    swarm_.flat = true;
  }

 private:
  void OnEnable() override { Wake(); }
  void OnLateUpdate() override { Advance(); }
  void OnDisable() override { Sleep(); }
  void Paint(DrawList& list) const override;
};

}  // namespace kestrow
