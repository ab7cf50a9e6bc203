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

ConvexShape CapsuleCollider::ScaledShape(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 direction;
  direction[along] = 1;
  return {.rotation = FromToRotation(kUp, direction),
          .halfExtents = {0, std::max(height * scale[along] / 2 - girth, 0.0f), 0},
          .radius = girth};
}

}  // namespace kestrow
