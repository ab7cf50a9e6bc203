#pragma once

#include "engine/render/drawable.h"
#include "engine/render/paint/surface.h"
#include "engine/render/particle_effect.h"

namespace kestrow {

/// Particles in the world: `node.Add<ParticleEmitter>(ParticleOptions{.burst = 12})`.
class ParticleEmitter : public Drawable, public ParticleEffect {
 public:
  explicit ParticleEmitter(ParticleOptions options = {}) : ParticleEffect(*this, std::move(options)) {}

  /// Passed on to the particles' material.
  bool onTop = false;
  int order = 0;

  void AddTo(WorldList& list, const View& view) override;

 private:
  void OnEnable() override { Wake(); }
  void OnLateUpdate() override { Advance(); }
  void OnDisable() override { Sleep(); }

  /// The particle with its place, speed and scale in the world.
  Particle InWorld(Particle particle) const;
  void AddSprites(WorldList& list, const View& view);
  void AddMeshes(WorldList& list) const;

  Surface surface_;
};

}  // namespace kestrow
