#pragma once

#include "engine/physics/convex_shape.h"
#include "engine/scene/node.h"

namespace kestrow {

class RigidBody;

/// A solid or a trigger volume that moves, turns and scales with its node and is on its node's layer.
/// It needs no rigid body to be hit by casts or to report what it touches to a ContactListener.
class Collider : public Component {
 public:
  Vec3 center;             ///< In the node's space.
  bool isTrigger = false;  ///< Reports overlaps, and holds nothing up.
  /// For a projectile: it meets all that lies on the way it is moved during a physics step, nearest first.
  /// A move between steps is a jump, so it can be put back in the barrel.
  bool isFast = false;

  bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
  /// The nearest one on this node or above it, if any.
  RigidBody* Body() const;
  /// As of now.
  ConvexShape WorldShape() const;
  /// A rope moves it, so the simulation of rigid bodies leaves it alone.
  bool IsRopeLink() const { return ropeLink_; }
  /// Where a point on its surface lies on its texture, from (0, 0) at the top left to (1, 1) at the bottom
  /// right; the point is in the node's space from `center`, and the normal too. None has one but a box.
  virtual Vec2 TextureCoordAt(Vec3 /*localPoint*/, Vec3 /*localNormal*/) const { return {}; }

 private:
  friend class ContactTracker;
  friend class Rope;

  void OnEnable() final;
  void OnDisable() final;
  /// Unplaced, at the node's world scale.
  virtual ConvexShape ScaledShape(Vec3 scale) const = 0;

  /// Its body, and whether a ContactListener hears it, as of a version of the tree.
  struct Found {
    std::uint64_t treeVersion = ~std::uint64_t{0};
    RigidBody* body = nullptr;
    bool heard = false;
  };
  /// Looked up again only once the tree has changed, since a contact search asks every collider each step.
  const Found& Lookup() const;

  mutable Found found_;
  bool ropeLink_ = false;
  int serial_ = 0;  ///< New each time it is enabled, which makes it a stranger to all that it touched.
  std::optional<Vec3> stepStart_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = {1, 1, 1}) : size(size) {}

  Vec3 size;

  /// Each face shows the whole texture the right way round to one who looks at it from outside: the four
  /// sides upright, the top with its top edge towards +z, the bottom with its top edge towards -z.
  Vec2 TextureCoordAt(Vec3 localPoint, Vec3 localNormal) const override;

 private:
  ConvexShape ScaledShape(Vec3 scale) const override {
    return {.halfExtents = glm::abs(size) * scale * 0.5f};
  }
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

 private:
  ConvexShape ScaledShape(Vec3 scale) const override {
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
  }
};

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2) : radius(radius), height(height) {}

  float radius;
  float height;  ///< From tip to tip.
  Axis axis = Axis::Y;

 private:
  ConvexShape ScaledShape(Vec3 scale) const override;
};

}  // namespace kestrow
