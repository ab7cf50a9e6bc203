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
  /// All that the world is built from.
  struct Cast {
    struct Body {
      Handle<RigidBody> body;
      bool isFree;
      float mass;

      bool operator==(const Body&) const = default;
    };

    struct Solid {
      Handle<Collider> collider;
      Handle<RigidBody> owner;
      int layer;
      ConvexShape shape;

      /// Its place does not count, nor a change of size too small to see.
      bool operator==(const Solid& other) const;
    };

    std::vector<Body> bodies;
    std::vector<Solid> solids;
    std::vector<Handle<RagdollJoint>> joints;

    bool operator==(const Cast&) const = default;
  };

  explicit Dynamics(Cast cast);
  ~Dynamics();

  bool Fits(const Cast& cast) const { return cast == cast_; }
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
  std::unique_ptr<World> world_;
};

}  // namespace kestrow
