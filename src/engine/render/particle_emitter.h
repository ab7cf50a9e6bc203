#pragma once

#include "engine/base/event.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/render/paint/surface.h"
#include "engine/render/particle_effect.h"

namespace kestrow {

/// A particle that flew into a collider, and where.
struct ParticleHit {
  Collider& collider;
  Vec3 point;
};

/// Particles in the world: `node.Add<ParticleEmitter>(ParticleOptions{.burst = 12})`.
///
/// With `collidesWith`, each particle's flight in each frame is cast against the colliders on those layers,
/// triggers too; one that meets a collider is taken away there and `hit` tells of it, once for each particle.
/// A gun's tracers that wear a car down:
///
///     tracers.collidesWith = MaskOf(kCarLayer);
///     tracers.hit.Add(car, [&car](const ParticleHit& hit) { if (hit.collider.HasTag("EnemyCar"))
///     car.TakeDamage(2.5f); });
class ParticleEmitter : public Drawable, public ParticleEffect {
 public:
  explicit ParticleEmitter(ParticleOptions options = {}) : ParticleEffect(*this, std::move(options)) {}

  /// Passed on to the particles' material.
  bool onTop = false;
  int order = 0;

  /// None lets the particles fly through everything, at no cost.
  LayerMask collidesWith = LayerMask::None;
  Event<const ParticleHit&> hit;

  void AddTo(WorldList& list, const View& view) override;

 private:
  void OnEnable() override { Wake(); }
  void OnLateUpdate() override;
  void OnDisable() override { Sleep(); }

  /// The particle with its place, speed and scale in the world.
  Particle InWorld(Particle particle) const;
  /// Takes away the particles whose last flight met a collider, and tells of each.
  void Collide();
  void AddSprites(WorldList& list, const View& view);
  void AddMeshes(WorldList& list) const;

  Surface surface_;
};

}  // namespace kestrow
