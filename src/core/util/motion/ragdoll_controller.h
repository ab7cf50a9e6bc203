#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

class RigidBody;
class TwoBoneIk;

/// Switches a figure between its animated pose and a physical ragdoll. Stopping the animator is up to
/// the caller.
class RagdollController : public Component {
 public:
  bool startRagdoll = false;  ///< The state that ResetRagdoll applies.

  // ResetRagdoll gathers whichever of these is empty from the node and its active descendants.
  std::vector<Handle<TwoBoneIk>> rigs;
  std::vector<Handle<RigidBody>> rigidbodies;
  std::vector<Handle<Node>> transforms;

  /// Applies `startRagdoll` and keeps the pose that the figure has now.
  void ResetRagdoll();

  /// Does nothing while the node is hidden; the longer form always applies.
  void ChangeRagdoll(bool value);
  /// Each body is blown away from a point at `direction` from it, in world axes.
  void ChangeRagdoll(bool value, float explosionForce, Vec3 direction = {0, -1, -1});
  /// One explosion a unit above the world's origin.
  void ForceRigidBodies();

  /// Notes the local pose of every one of `transforms`.
  void SetStartTransform();
  /// Puts those poses back, unless the node is hidden.
  void ResetTransforms();

 private:
  struct TransformData {
    Handle<Node> node;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  std::vector<TransformData> transformDatas_;
};

/// An authoring aid.
class RemoveAllColliders : public Component {
 public:
  /// Takes every collider off the node and its active descendants, at once.
  void RemoveEmptyMeshColliders();
};

}  // namespace kestrow
