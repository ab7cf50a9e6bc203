#include "engine/physics/physics_world.h"

#include "engine/physics/dynamics.h"

namespace kestrow {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FinishStep(float seconds) {
  Guard("the physics simulation", nullptr, [&] { Simulate(seconds); });
  Guard("the search for contacts", nullptr, [&] { contacts_.FinishStep(colliders.Members()); });
}

void PhysicsWorld::Simulate(float seconds) {
  Dynamics::Cast cast;
  for (RigidBody* body : bodies.Members()) {
    if (body->IsFree()) {
      cast.bodies.push_back(body);
    } else {
      body->velocity = body->angularVelocity = {};
      body->DropForces();
    }
  }
  if (cast.bodies.empty()) return dynamics_.reset();

  for (Collider* collider : colliders.Members()) {
    if (!collider->isTrigger) cast.solids.push_back(collider);
  }
  cast.joints.assign(joints.Members().begin(), joints.Members().end());
  if (!dynamics_ || !dynamics_->Fits(cast)) dynamics_ = std::make_unique<Dynamics>(std::move(cast));
  dynamics_->Step(seconds);
}

}  // namespace kestrow
