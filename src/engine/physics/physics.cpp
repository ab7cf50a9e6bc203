/*
 * Answers casts by sweeping a ball along the ray against the members of the world's collider
 * roster, one by one, so the cost grows with their number. A plain ray is a ball of radius 0.
 * Layer pairs are stored as the ones kept apart, so a table of zeros lets all layers collide.
 */
#include "engine/physics/physics.h"

#include <stdexcept>

#include "engine/physics/physics_world.h"

namespace kestrow {

LayerMask MaskOf(int layer) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::out_of_range("there is no layer " + std::to_string(layer));
  // Layer 3 gives 1 << 3 = 8. The 1 is unsigned so that layer 31 fits too.
  return LayerMask{1u << layer};
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, const CastOptions& options) {
  const Vec3 direction = Normalized(ray.direction);
  const ConvexShape ball{.center = ray.origin, .radius = radius};
  std::optional<CastHit> nearest;
  for (Collider* collider : PhysicsWorld::Current().colliders.Members()) {
    if (!Includes(options.layers, collider->GetNode().layer)) continue;
    // The nearest hit so far becomes the range of the next sweep, which is why a later hit
    // replaces it without comparing distances.
    const float range = nearest ? nearest->distance : options.maxDistance;
    const std::optional<SweepHit> hit = Sweep(ball, direction, range, collider->WorldShape());
    // A sweep that hits at 0 began in touch with the collider, which a cast must ignore.
    if (hit && hit->travelled > 0) nearest = {collider, hit->point, hit->normal, hit->travelled};
  }
  return nearest;
}

std::optional<CastHit> Physics::RaycastAgainst(const Collider& collider, const Ray& ray, float maxDistance) {
  const Vec3 direction = Normalized(ray.direction);
  const std::optional<SweepHit> hit =
      Sweep(ConvexShape{.center = ray.origin}, direction, maxDistance, collider.WorldShape());
  if (!hit || hit->travelled <= 0) return std::nullopt;
  const Node& node = collider.GetNode();
  const Vec3 localNormal = Inverse(node.Rotation()) * hit->normal;
  return CastHit{
      .collider = const_cast<Collider*>(&collider),
      .point = hit->point,
      .normal = hit->normal,
      .distance = hit->travelled,
      .textureCoord = collider.TextureCoordAt(node.ToLocal(hit->point) - collider.center, localNormal)};
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
  auto& apart = PhysicsWorld::Current().layersApart;
  // Both halves are written to keep the table symmetric, as LayersCollide reads just one of them.
  apart.at(first).set(second, !collide);
  apart.at(second).set(first, !collide);
}

bool Physics::LayersCollide(int first, int second) {
  return !PhysicsWorld::Current().layersApart.at(first).test(second);
}

}  // namespace kestrow
