/*
 * Notes the local pose of a figure's nodes, hands its bodies to physics or takes them back, and
 * restores the noted pose. ResetRagdoll does all of this in turn, and the other methods work on
 * the lists that it fills.
 */
#include "core/util/motion/ragdoll_controller.h"

#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kestrow {
namespace {

constexpr float kExplosionRadius = 2;

template <class T>
void FillIfEmpty(std::vector<Handle<T>>& list, const std::vector<T*>& found) {
  // A list set beforehand is kept, and one gathered earlier is not gathered again.
  if (list.empty()) list.assign(found.begin(), found.end());
}

}  // namespace

void RagdollController::ResetRagdoll() {
  FillIfEmpty(rigidbodies, GetNode().FindAll<RigidBody>());
  FillIfEmpty(transforms, GetNode().Subtree());
  FillIfEmpty(rigs, GetNode().FindAll<TwoBoneIk>());
  // Noted afresh at each call, so a reset on a fallen figure makes the fallen pose the one to
  // return to.
  SetStartTransform();
  ChangeRagdoll(startRagdoll);
  ResetTransforms();
}

void RagdollController::ChangeRagdoll(bool value) {
  if (GetNode().IsActiveSelf()) ChangeRagdoll(value, 1000);
}

void RagdollController::ChangeRagdoll(bool value, float explosionForce, Vec3 direction) {
  // IK gives way entirely to physics, or takes over entirely.
  for (const Handle<TwoBoneIk>& rig : rigs) rig->weight = value ? 0 : 1;
  for (const Handle<RigidBody>& body : rigidbodies) {
    body->useGravity = value;
    body->isKinematic = !value;
    // Cleared before the explosion, so that earlier motion adds nothing to it.
    body->velocity = body->angularVelocity = {};
    if (value)
      body->AddExplosionForce(explosionForce, body->GetNode().Position() + direction, kExplosionRadius);
  }
}

void RagdollController::ForceRigidBodies() {
  for (const Handle<RigidBody>& body : rigidbodies) body->AddExplosionForce(500, kUp, kExplosionRadius);
}

// Clearing first keeps a second call from listing a node twice.
void RagdollController::SetStartTransform() {
  transformDatas_.clear();
  for (const Handle<Node>& node : transforms) {
    // A prop that the figure held when these were gathered may have gone since.
    if (node)
      transformDatas_.push_back({node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
  }
}

void RagdollController::ResetTransforms() {
  if (!GetNode().IsActiveSelf()) return;
  for (const auto& [node, position, rotation, scale] : transformDatas_) {
    // The node may have been destroyed since its pose was noted.
    if (node) node->SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(scale);
  }
}

void RemoveAllColliders::RemoveEmptyMeshColliders() {
  for (Collider* collider : GetNode().FindAll<Collider>()) collider->RemoveNow();
}

}  // namespace kestrow
