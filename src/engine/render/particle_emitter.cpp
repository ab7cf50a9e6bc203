/*
 * Turns a swarm's particles into items of the world list and, if asked, casts their flights
 * against colliders. The late update advances the swarm before it collides, so the stretch that is
 * cast is the one flown in that same step. Drawing and colliding both read particles through
 * `InWorld`, which leaves those of a swarm that is not local as they are.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace kestrow {

void ParticleEmitter::AddTo(WorldList& list, const View& view) {
  if (ParticleCount() == 0) return;
  swarm_.options.mesh ? AddMeshes(list) : AddSprites(list, view);
}

void ParticleEmitter::OnLateUpdate() {
  Advance();
  if (collidesWith != LayerMask::None) Collide();
}

void ParticleEmitter::Collide() {
  std::vector<ParticleHit> hits;
  swarm_.Remove([&](const Particle& local) {
    const Particle particle = InWorld(local);
    const Vec3 flight = particle.position - particle.previous;
    const float length = Length(flight);
    // A particle that the rate has just emitted has `previous` equal to `position`; dividing by
    // that zero length would spoil the ray's direction.
    if (length < 1e-6f) return false;
    const std::optional<CastHit> met = Physics::Raycast({particle.previous, flight / length},
                                                        {.maxDistance = length, .layers = collidesWith});
    if (met) hits.push_back({*met->collider, met->point});
    return met.has_value();
  });
  // Told once the swarm is whole again, so that a listener may play or clear it.
  for (const ParticleHit& each : hits) {
    // A listener told of an earlier hit may have switched this collider off, so it is asked just
    // before its turn.
    if (each.collider.IsRunning()) hit.Fire(each);
  }
}

Particle ParticleEmitter::InWorld(Particle particle) const {
  if (!swarm_.options.local) return particle;
  const Mat4& toWorld = GetNode().WorldMatrix();
  // Both ends take the node's present matrix, so a local particle's flight leaves out the node's
  // own movement. The velocity's w of 0 keeps the node's position out of it.
  particle.previous = toWorld * Vec4(particle.previous, 1);
  particle.position = toWorld * Vec4(particle.position, 1);
  particle.velocity = toWorld * Vec4(particle.velocity, 0);
  particle.scale *= Length(Vec3(toWorld[1]));
  return particle;
}

void ParticleEmitter::AddSprites(WorldList& list, const View& view) {
  const ParticleOptions& options = swarm_.options;
  const Vec3 right = options.liesFlat ? kRight : view.Right(), up = options.liesFlat ? kForward : view.Up();
  const Sprite& picture = options.Picture();
  // The order must match `CornersOf`: bottom left, top left, top right, bottom right.
  const Vec2 uvs[] = {picture.UvAt({0, 0}), picture.UvAt({0, 1}), picture.UvAt({1, 1}), picture.UvAt({1, 0})};
  surface_.Clear();
  for (const Particle& particle : swarm_.Particles()) {
    const std::array<Vec3, 4> corners = swarm_.CornersOf(InWorld(particle), right, up);
    const Pixel tint = ToPixel(swarm_.ColorOf(particle) * kWhite.WithAlpha(swarm_.PresenceOf(particle)));
    const auto vertex = [&](int i) { return SurfaceVertex{corners[i], kUp, uvs[i], tint}; };
    surface_.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
  }
  // Tumbling past 90 degrees mirrors the quad and turns its winding round, so culling back faces
  // would hide it for half of each turn.
  list.Add(surface_, Overridden({.shading = Shading::Unlit,
                                 .blend = options.blend,
                                 .texture = picture.texture,
                                 .doubleSided = true,
                                 .onTop = onTop,
                                 .order = order}));
}

void ParticleEmitter::AddMeshes(WorldList& list) const {
  const bool additive = swarm_.options.blend == Blend::Additive;
  Material material{.blend = additive ? Blend::Additive : Blend::Solid, .onTop = onTop, .order = order};
  const PreparedMesh& prepared = Prepare(swarm_.options.mesh);
  for (const Particle& local : swarm_.Particles()) {
    const Particle particle = InWorld(local);
    // Meshes do not put presence into alpha as sprites do; they shrink by it, so at a presence of
    // 0.5 one has half its size.
    const Vec3 scale(swarm_.SizeOf(particle) * swarm_.PresenceOf(particle));
    const Mat4 toWorld = Compose(particle.position, FromEuler({particle.tumble, particle.angle, 0}), scale);
    material.color = swarm_.ColorOf(particle);
    // Each piece becomes an item of its own, so 20 particles of a mesh with 3 pieces add 60 items.
    for (const auto& piece : prepared.pieces) {
      list.items.push_back({.surface = &piece->surface,
                            .piece = piece.get(),
                            .toWorld = toWorld,
                            .bounds = prepared.bounds.Transformed(toWorld),
                            .material = Overridden(material)});
    }
  }
}

}  // namespace kestrow
