/*
 * Ends a physics step in a fixed order: ropes, then rigid bodies, then the search for contacts,
 * which so sees where both have come to lie. The Bullet world is kept from step to step and
 * replaced when the newly gathered cast no longer fits it.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/dynamics.h"
#include "engine/physics/rope_solver.h"

namespace kestrow {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FinishStep(float seconds) {
  Guard("the ropes", nullptr, [&] { StepRopes(seconds); });
  Guard("the physics simulation", nullptr, [&] { Simulate(seconds); });
  Guard("the search for contacts", nullptr, [&] { contacts_.FinishStep(colliders.Members()); });
}

void PhysicsWorld::Simulate(float seconds) {
  for (RigidBody* body : bodies.Members()) {
    // Drops forces gathered while the body was not free, so that they cannot burst out once it is.
    if (!body->IsFree()) body->Halt();
  }
  if (std::ranges::none_of(bodies.Members(), &RigidBody::IsFree)) return dynamics_.reset();

  Dynamics::Cast cast;
  for (RigidBody* body : bodies.Members()) cast.bodies.push_back({body, body->IsFree(), body->mass});
  for (Collider* each : colliders.Members()) {
    if (!each->isTrigger && !each->IsRopeLink())
      cast.solids.push_back({each, each->Body(), each->GetNode().layer, each->WorldShape()});
  }
  cast.joints.assign(joints.Members().begin(), joints.Members().end());
  // A changed mass, layer or joint list is enough to rebuild.
  if (!dynamics_ || !dynamics_->Fits(cast)) dynamics_ = std::make_unique<Dynamics>(std::move(cast));
  dynamics_->Step(seconds);
}

void PhysicsWorld::StepRopes(float seconds) {
  std::vector<Rope*> running;
  ropes.ForEach([&](Rope& rope) {
    if (rope.LinkCount() >= 2) running.push_back(&rope);
  });
  if (!running.empty()) RopeSolver::Step(running, seconds);
}

}  // namespace kestrow
