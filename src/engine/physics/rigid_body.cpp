/*
 * Sums up pushes at world points as force and torque, or as impulse and angular impulse, about the
 * body's centre of mass. That centre and the point where a blast strikes are worked out from the
 * collider shapes at each call, so they follow colliders that come, go or move.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace kestrow {

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint) {
  if (!IsFree()) return;
  force_ += force;
  // A force of (0, 10, 0) applied 2 units along x from the centre adds a torque of (0, 0, 20).
  torque_ += Cross(worldPoint - CenterOfMass(), force);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
  if (!IsFree()) return;
  impulse_ += impulse;
  angularImpulse_ += Cross(worldPoint - CenterOfMass(), impulse);
}

std::pair<Vec3, Vec3> RigidBody::Blast(float strength, Vec3 origin, float radius) const {
  const Vec3 center = CenterOfMass();
  Vec3 nearest = center;
  for (const Collider* collider : Colliders()) {
    const Vec3 point = collider->WorldShape().ClosestPoint(origin);
    if (Distance(point, origin) < Distance(nearest, origin)) nearest = point;
  }
  // With a radius of 4 and the nearest point 1 away, the share is 1 - 0.25 = 0.75.
  const float share = 1 - InverseLerp(0, radius, Distance(nearest, origin));
  const Vec3 away = Normalized(center - origin);
  return {(away == Vec3() ? kUp : away) * strength * share, nearest};
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const auto [push, at] = Blast(force, origin, radius);
  AddForceAt(push, at);
}

void RigidBody::AddExplosionImpulse(float impulse, Vec3 origin, float radius) {
  const auto [push, at] = Blast(impulse, origin, radius);
  AddImpulseAt(push, at);
}

std::vector<Collider*> RigidBody::Colliders() const {
  std::vector<Collider*> colliders = GetNode().FindAll<Collider>();
  std::erase_if(colliders, [this](const Collider* collider) {
    return !collider->IsRunning() || collider->isTrigger || collider->Body() != this;
  });
  return colliders;
}

Vec3 RigidBody::CenterOfMass() const {
  const std::vector<Collider*> colliders = Colliders();
  if (colliders.empty()) return GetNode().Position();
  Vec3 sum;
  for (const Collider* collider : colliders) sum += collider->WorldShape().center;
  // A plain mean, not weighted by size: shapes centred at x = 0 and x = 3 give 1.5.
  return sum / static_cast<float>(colliders.size());
}

void RigidBody::OnEnable() { PhysicsWorld::Current().bodies.Join(*this); }

void RigidBody::OnDisable() {
  PhysicsWorld::Current().bodies.Leave(*this);
  Halt();
}

void RagdollJoint::OnEnable() {
  PhysicsWorld::Current().joints.Join(*this);
  MeasureRest();
}

void RagdollJoint::OnDisable() { PhysicsWorld::Current().joints.Leave(*this); }

void RagdollJoint::MeasureRest() {
  // Runs on enable and again on start, so a `connected` set in between still counts. The first
  // measure stays, even if the joint is enabled anew in another pose.
  if (!rest_ && connected) rest_ = Inverse(connected->GetNode().Rotation()) * GetNode().Rotation();
}

}  // namespace kestrow
