#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

class Collider;

/// Lets physics move its node. Its shape is that of the solid colliders on the node and below it, down to the
/// next body; it bumps into every other solid collider. The node may still be put anywhere at any time.
class RigidBody final : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved by its transform alone.
  bool freezePosition = false;
  bool freezeRotation = false;
  Vec3 velocity;         ///< Of the centre of mass, in units per second.
  Vec3 angularVelocity;  ///< About the world's axes, in degrees per second.

  void SetFrozen(bool frozen) { freezePosition = freezeRotation = frozen; }
  /// Whether the next step will move it. Otherwise it ignores forces and loses its velocities.
  bool IsFree() const { return IsRunning() && !isKinematic && !(freezePosition && freezeRotation); }

  /// Acts for the length of the next physics step.
  void AddForceAt(Vec3 force, Vec3 worldPoint);
  /// A change of momentum, all at once in the next step, whatever the step's length: a blow or a blast, which
  /// changes the speed by `impulse` over the mass.
  void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
  /// Pushes the body's nearest point away from `origin` for one step, the less the farther that point is,
  /// and not at all from `radius` on. A radius of 0 means no fall-off.
  void AddExplosionForce(float force, Vec3 origin, float radius);
  /// The same push as a blow: at full strength it changes the body's speed by `impulse` over its mass.
  void AddExplosionImpulse(float impulse, Vec3 origin, float radius);

  /// The running solid colliders that make its shape.
  std::vector<Collider*> Colliders() const;
  Vec3 CenterOfMass() const;

 private:
  friend class Dynamics;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void Halt() { velocity = angularVelocity = force_ = torque_ = impulse_ = angularImpulse_ = {}; }
  /// Where and how hard a blast from `origin` meets the body.
  std::pair<Vec3, Vec3> Blast(float strength, Vec3 origin, float radius) const;

  Vec3 force_;
  Vec3 torque_;
  Vec3 impulse_;
  Vec3 angularImpulse_;
};

/// Pins the rigid body of its node, at the node's origin, to another: one joint of a ragdoll.
/// Limits are measured from the pose that the two have when the joint first runs.
class RagdollJoint final : public Component {
 public:
  explicit RagdollJoint(Handle<RigidBody> connected = {}) : connected(connected) {}

  Handle<RigidBody> connected;
  /// Euler degrees about the node's own axes. Keep y, the twist of an upright bone, within 80.
  Vec3 minAngles{-45, -20, -45};
  Vec3 maxAngles{45, 20, 45};

 private:
  friend class Dynamics;

  void OnEnable() override;
  void OnStart() override { MeasureRest(); }
  void OnDisable() override;
  void MeasureRest();

  std::optional<Quat> rest_;  ///< The node's rotation in the axes of `connected`.
};

}  // namespace kestrow
