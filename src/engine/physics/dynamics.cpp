/*
 * Runs a cast of bodies, solids and joints through a Bullet world. The constructor builds an actor
 * for each free body with all its colliders, then one for each solid that no free body owns, then
 * the joints that link them. In each Step, Drive copies poses, velocities and gathered forces into
 * Bullet, one simulation step follows, and ReadBack writes the result for free bodies to their
 * nodes. Nodes and bodies thus hold the state between steps, so changes made to them there are
 * taken up. Bodies measure spin in degrees, Bullet in radians.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_bridge.inc"
#include "engine/physics/physics.h"

namespace kestrow {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.8f;
constexpr float kRollingFriction = 0.01f;  ///< Lets round limbs come to rest.
constexpr float kSpinDamping = 0.3f;
constexpr float kFastestSpin = 10;  ///< Radians per second; a blast would otherwise make propellers of limbs.
constexpr int kSolverIterations = 20;

btTransform FrameOf(const Node& node) { return ToBullet(node.Position(), node.Rotation()); }
btTransform FrameOf(const ConvexShape& shape) { return ToBullet(shape.center, shape.rotation); }

void StopTunnelling(btRigidBody& body, const ConvexShape& shape) {
  // Half the thinnest side: a box with half extents (0.5, 0.1, 1) gives 0.1, so Bullet sweeps a
  // ball of radius 0.08 once a step moves the body more than 0.1.
  const float thinnest =
      shape.radius + std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
  body.setCcdMotionThreshold(thinnest);
  body.setCcdSweptSphereRadius(thinnest * 0.8f);
}

/// Keeps apart the bodies whose layers, held as their user index, do not collide.
struct LayerFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    return !(a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) &&
           Physics::LayersCollide(a.getUserIndex(), b.getUserIndex());
  }
};

/// Sizes Bullet's pools for a few ragdolls, since its own choice makes each world cost megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

}  // namespace

/// A free body, or something that follows its node.
struct Dynamics::Actor {
  Node* node = nullptr;
  RigidBody* freeBody = nullptr;
  Collider* followed = nullptr;
  btTransform offset = btTransform::getIdentity();  ///< Of Bullet's frame from the node's.
  std::vector<std::unique_ptr<btConvexShape>> parts;
  btCompoundShape compound{false};
  std::unique_ptr<btRigidBody> body;

  btTransform Frame() const { return followed ? FrameOf(followed->WorldShape()) : FrameOf(*node) * offset; }

  btCollisionShape& BuildShape(const std::vector<Collider*>& colliders) {
    // A body without colliders touches nothing, but needs some size to turn by.
    if (colliders.empty()) return *parts.emplace_back(MakeBulletShape({.radius = 0.25f}));
    // A lone part stands by itself, since Bullet guards only convex shapes against tunnelling.
    const bool lone = colliders.size() == 1;
    // A lone part's frame is its own centre, while a body of several turns about its centre of
    // mass. Only a free body may have several, since freeBody is read here.
    const btTransform frame =
        lone ? FrameOf(colliders[0]->WorldShape()) : ToBullet(freeBody->CenterOfMass(), node->Rotation());
    // ReadBack undoes this offset. If the frame lies 1 above an unturned node at height 5, it
    // starts at 6, and a frame that falls to 5.5 puts the node at 4.5.
    offset = FrameOf(*node).inverseTimes(frame);
    for (const Collider* collider : colliders) {
      const ConvexShape part = collider->WorldShape();
      compound.addChildShape(frame.inverseTimes(FrameOf(part)),
                             parts.emplace_back(MakeBulletShape(part)).get());
    }
    if (lone) return *parts[0];
    return compound;
  }
};

struct Dynamics::World {
  ~World() {
    // Joints point to bodies, so they leave first, and both leave while the Bullet world still
    // exists.
    for (const auto& joint : joints) bullet.removeConstraint(joint.get());
    for (const auto& actor : actors) bullet.removeRigidBody(actor->body.get());
  }

  LayerFilter filter;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<Actor>> actors;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

Dynamics::Dynamics(Cast cast) : cast_(std::move(cast)), world_(std::make_unique<World>()) {
  world_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&world_->filter);
  world_->bullet.getSolverInfo().m_numIterations = kSolverIterations;
  for (const auto& [body, isFree, mass] : cast_.bodies) {
    if (isFree) AddActor(body->GetNode(), body.Get(), body->Colliders());
  }
  for (const auto& [collider, owner, layer, shape] : cast_.solids) {
    // Colliders of a free body are already part of its shape, so only the others get an actor that
    // follows them.
    if (!owner || !owner->IsFree()) AddActor(collider->GetNode(), nullptr, {collider.Get()});
  }
  for (const auto& joint : cast_.joints) AddJoint(*joint);
}

Dynamics::~Dynamics() = default;

bool Dynamics::Cast::Solid::operator==(const Solid& other) const {
  const float growth =
      Distance(shape.halfExtents, other.shape.halfExtents) + std::abs(shape.radius - other.shape.radius);
  return collider == other.collider && owner == other.owner && layer == other.layer && growth < 0.01f;
}

Dynamics::Actor& Dynamics::AddActor(Node& node, RigidBody* freeBody,
                                    const std::vector<Collider*>& colliders) {
  Actor& actor = *world_->actors.emplace_back(std::make_unique<Actor>());
  actor.node = &node;
  actor.freeBody = freeBody;
  if (!freeBody && !colliders.empty()) actor.followed = colliders[0];
  btCollisionShape* shape = &actor.BuildShape(colliders);

  // Bullet takes a mass of 0 to mean a body that nothing can push, so a free one gets at least
  // 0.001.
  const float mass = freeBody ? std::max(freeBody->mass, 1e-3f) : 0;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape);
  if (freeBody) shape->calculateLocalInertia(mass, info.m_localInertia);
  info.m_startWorldTransform = actor.Frame();
  info.m_friction = kFriction;
  info.m_rollingFriction = freeBody ? kRollingFriction : 0;
  info.m_angularDamping = kSpinDamping;
  btRigidBody& body = *(actor.body = std::make_unique<btRigidBody>(info));
  body.setCollisionFlags((freeBody ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT) |
                         (colliders.empty() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // A body asleep would not move on with what Drive gives it, so none may fall asleep.
  body.setActivationState(DISABLE_DEACTIVATION);
  // Must be set before the body is added, since the layer filter may be asked about it at once.
  body.setUserIndex(colliders.empty() ? node.layer : colliders[0]->GetNode().layer);
  if (colliders.size() == 1) StopTunnelling(body, colliders[0]->WorldShape());
  world_->bullet.addRigidBody(&body);
  return actor;
}

Dynamics::Actor& Dynamics::ActorOf(RigidBody& body) {
  for (const auto& actor : world_->actors) {
    // A body that is not free shares the actor of a followed collider on its own node. Without one
    // it gets a shape that touches nothing, for joints to hold on to.
    if (actor->node == &body.GetNode()) return *actor;
  }
  return AddActor(body.GetNode(), nullptr, {});
}

void Dynamics::AddJoint(RagdollJoint& joint) {
  const Node& node = joint.GetNode();
  RigidBody* own = node.Get<RigidBody>();
  RigidBody* other = joint.connected.Get();
  if (!own || !other || !other->IsRunning() || !(own->IsFree() || other->IsFree())) return;
  joint.MeasureRest();
  Actor& limb = ActorOf(*own);
  Actor& base = ActorOf(*other);
  // The rest pose as the other body carries it now, so the angle limits count from rest even if
  // the limb is bent at this moment. Linear limits keep Bullet's default of zero, which pins the
  // two together at the node's position.
  const btTransform atRest = ToBullet(node.Position(), other->GetNode().Rotation() * *joint.rest_);
  // Bullet measures its first body against its second.
  auto link = std::make_unique<btGeneric6DofSpring2Constraint>(
      *limb.body, *base.body, limb.Frame().inverseTimes(FrameOf(node)), base.Frame().inverseTimes(atRest));
  link->setAngularLowerLimit(ToBullet(joint.minAngles * kDegToRad));
  link->setAngularUpperLimit(ToBullet(joint.maxAngles * kDegToRad));
  world_->bullet.addConstraint(link.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  world_->joints.push_back(std::move(link));
}

void Dynamics::Step(float seconds) {
  for (const auto& actor : world_->actors) Drive(*actor, seconds);
  // With no substeps allowed, Bullet advances by exactly `seconds` in a single step and keeps no
  // remainder.
  world_->bullet.stepSimulation(seconds, 0);

  // Parents first, since moving a node carries its children along.
  std::vector<Actor*> moved;
  for (const auto& actor : world_->actors) {
    if (actor->freeBody) moved.push_back(actor.get());
  }
  std::ranges::stable_sort(moved, {}, [](const Actor* actor) { return actor->node->Depth(); });
  for (Actor* actor : moved) ReadBack(*actor);
}

void Dynamics::Drive(Actor& actor, float seconds) {
  btRigidBody& body = *actor.body;
  if (!actor.freeBody) return body.setWorldTransform(actor.Frame());
  RigidBody& source = *actor.freeBody;
  const float moves = source.freezePosition ? 0 : 1;
  const float turns = source.freezeRotation ? 0 : 1;
  body.setLinearFactor(ToBullet(Vec3(moves)));
  body.setAngularFactor(turns);
  // Has to come before the torque impulse, since it also updates the inertia in world axes by
  // which Bullet turns torque into spin.
  body.setCenterOfMassTransform(actor.Frame());
  body.setGravity({0, source.useGravity ? -kGravity : 0, 0});
  body.setLinearVelocity(ToBullet(source.velocity * moves));
  body.setAngularVelocity(ToBullet(source.angularVelocity * kDegToRad * turns));
  // A force becomes an impulse over the step: 10 for 0.02 seconds adds 0.2. It goes in after the
  // velocities are set, which would overwrite it, and the factors above cancel it for a frozen
  // body.
  body.applyCentralImpulse(ToBullet(source.force_ * seconds + source.impulse_));
  body.applyTorqueImpulse(ToBullet(source.torque_ * seconds + source.angularImpulse_));
  source.force_ = source.torque_ = source.impulse_ = source.angularImpulse_ = {};
  const float spin = body.getAngularVelocity().length();
  // A spin of 25 is scaled by 0.4 to 10 with its axis unchanged; contacts and joints can still
  // raise it during the step.
  if (spin > kFastestSpin) body.setAngularVelocity(body.getAngularVelocity() * (kFastestSpin / spin));
}

void Dynamics::ReadBack(Actor& actor) {
  const btTransform frame = actor.body->getWorldTransform() * actor.offset.inverse();
  actor.node->SetPosition(FromBullet(frame.getOrigin())).SetRotation(FromBullet(frame.getRotation()));
  actor.freeBody->velocity = FromBullet(actor.body->getLinearVelocity());
  actor.freeBody->angularVelocity = FromBullet(actor.body->getAngularVelocity()) * kRadToDeg;
}

}  // namespace kestrow
