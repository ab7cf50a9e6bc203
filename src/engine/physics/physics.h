#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace kestrow {

/// One bit for each of the 32 layers.
enum class LayerMask : std::uint32_t { None = 0, All = ~0u };

/// Throws for a layer outside 0 to 31.
LayerMask MaskOf(int layer);
constexpr LayerMask operator|(LayerMask a, LayerMask b) {
  return LayerMask{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}
constexpr LayerMask operator~(LayerMask mask) { return LayerMask{~static_cast<std::uint32_t>(mask)}; }
inline bool Includes(LayerMask mask, int layer) { return (mask | MaskOf(layer)) == mask; }

struct CastOptions {
  float maxDistance = std::numeric_limits<float>::infinity();
  LayerMask layers = LayerMask::All;
};

struct CastHit {
  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< That the ray's tip or the sphere's centre travelled.
  /// Where on the collider's texture the hit lies, for a collider that has one (see `BoxCollider`); else 0.
  Vec2 textureCoord;

  Node& GetNode() const { return collider->GetNode(); }
};

/// Casts see every transform as it is now, hit triggers too, and ignore a collider that they start in.
class Physics {
 public:
  /// The nearest hit. The ray's direction may have any length but zero.
  static std::optional<CastHit> Raycast(const Ray& ray, const CastOptions& options = {}) {
    return SphereCast(ray, 0, options);
  }
  static std::optional<CastHit> SphereCast(const Ray& ray, float radius, const CastOptions& options = {});
  /// Against one collider alone, enabled or not, whatever its layer: a finger drawing on one surface.
  static std::optional<CastHit> RaycastAgainst(const Collider& collider, const Ray& ray,
                                               float maxDistance = std::numeric_limits<float>::infinity());

  /// Whether colliders on these two layers touch and bump each other. At first all do.
  static void SetLayersCollide(int first, int second, bool collide);
  static bool LayersCollide(int first, int second);
};

}  // namespace kestrow
