#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kestrow {

/// A Bullet world for one fixed cast. The components hold all the state that matters, so when the cast
/// changes the world is simply built again.
class Dynamics {
 public:
  struct Cast {
    std::vector<Handle<RigidBody>> bodies;  ///< The free ones.
    std::vector<Handle<Collider>> solids;
    std::vector<Handle<RagdollJoint>> joints;

    bool operator==(const Cast&) const = default;
  };

  explicit Dynamics(Cast cast);
  ~Dynamics();

  /// Whether it was built for these, at their present sizes.
  bool Fits(const Cast& cast) const;
  /// Reads the nodes, simulates, and moves the free bodies' nodes.
  void Step(float seconds);

 private:
  struct Actor;
  struct World;

  Actor& AddActor(Node& node, RigidBody* freeBody, const std::vector<Collider*>& colliders);
  Actor& ActorOf(RigidBody& body);
  void AddJoint(RagdollJoint& joint);
  static void Drive(Actor& actor, float seconds);
  static void ReadBack(Actor& actor);

  Cast cast_;
  std::vector<Shape> builtShapes_;  ///< One for each solid.
  std::unique_ptr<World> world_;
};

}  // namespace kestrow
