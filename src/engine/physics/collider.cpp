/*
 * Works out where a collider stands in the world, which body and listeners it belongs to, and how
 * a box is textured. WorldShape puts the subclass's scaled shape at the node's pose, read afresh
 * at each call. Lookup instead keeps its answer until the tree's version changes. Enabling takes a
 * new serial before joining the world's list.
 */
#include "engine/physics/collider.h"

#include "engine/physics/listeners.h"
#include "engine/physics/physics_world.h"

namespace kestrow {

RigidBody* Collider::Body() const { return Lookup().body; }

const Collider::Found& Collider::Lookup() const {
  if (found_.treeVersion == Node::TreeVersion()) return found_;
  const Node& own = GetNode();
  RigidBody* body = own.FindUpwards<RigidBody>();
  const bool heard = own.Get<ContactListener>() ||
                     (body && &body->GetNode() != &own && body->GetNode().Get<ContactListener>());
  found_ = {Node::TreeVersion(), body, heard};
  return found_;
}

ConvexShape Collider::WorldShape() const {
  const Node& node = GetNode();
  ConvexShape shape = ScaledShape(glm::abs(node.Scale()));
  shape.center = node.ToWorld(center);
  shape.rotation = node.Rotation() * shape.rotation;
  return shape;
}

void Collider::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  serial_ = world.NewSerial();
  stepStart_.reset();
  world.colliders.Join(*this);
}

void Collider::OnDisable() { PhysicsWorld::Current().colliders.Leave(*this); }

Vec2 BoxCollider::TextureCoordAt(Vec3 localPoint, Vec3 localNormal) const {
  const Vec3 at = localPoint / glm::max(glm::abs(size), Vec3(1e-6f));  // -0.5 to 0.5 along each axis
  const Vec3 facing = glm::abs(localNormal);
  const auto coord = [](float across, float down) {
    return glm::clamp(Vec2(0.5f + across, 0.5f - down), 0.0f, 1.0f);
  };
  // On top, a point at the +z edge has at.z 0.5, so its second coordinate is 0, the texture's top.
  if (facing.y >= facing.x && facing.y >= facing.z) return coord(at.x, localNormal.y > 0 ? at.z : -at.z);
  if (facing.z >= facing.x) return coord(localNormal.z < 0 ? at.x : -at.x, at.y);
  return coord(localNormal.x < 0 ? -at.z : at.z, at.y);
}

ConvexShape CapsuleCollider::ScaledShape(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  // With radius 0.5, height 2, axis Y and scale (1, 3, 2), girth is 1 and the half extent 2 * 3 /
  // 2 - 1 = 2. A capsule shorter than its two caps becomes a sphere.
  const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 direction;
  direction[along] = 1;
  return {.rotation = FromToRotation(kUp, direction),
          .halfExtents = {0, std::max(height * scale[along] / 2 - girth, 0.0f), 0},
          .radius = girth};
}

}  // namespace kestrow
