#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "engine/base/current.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rope.h"
#include "engine/scene/roster.h"

namespace kestrow {

inline constexpr int kLayerCount = 32;

class Dynamics;

/// The engine's side of physics. Game code uses the components and the Physics facade.
class PhysicsWorld : public CurrentInstance<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// Before the step's hooks.
  void BeginStep() { contacts_.BeginStep(colliders.Members()); }
  /// After them: moves the ropes and the free bodies, then reports touches.
  void FinishStep(float seconds);

  int NewSerial() { return ++serials_; }

  Roster<Collider> colliders;
  Roster<RigidBody> bodies;
  Roster<RagdollJoint> joints;
  Roster<Rope> ropes;
  std::array<std::bitset<kLayerCount>, kLayerCount> layersApart;

 private:
  void StepRopes(float seconds);
  void Simulate(float seconds);

  ContactTracker contacts_;
  std::unique_ptr<Dynamics> dynamics_;  ///< Exists only while some body is free.
  int serials_ = 0;
};

}  // namespace kestrow
