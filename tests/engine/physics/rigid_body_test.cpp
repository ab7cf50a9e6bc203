/*
 * Lets bodies fall, get pushed and hang from joints above a floor whose top is at y = 0, then
 * compares where they end up with values worked out by hand. Crate makes a free unit box, which
 * rests at y = 0.5, and Limb makes a ragdoll bone that joins itself to a parent with a body.
 * Forces and impulses are queued before the frames run, and the velocities are read afterwards.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class RigidBodyTest : public EngineFixture {
 protected:
  RigidBodyTest() { floor.Add<BoxCollider>(Vec3(100, 1, 100)); }

  RigidBody& Crate(Vec3 position) {
    Node& node = root.AddChild("Crate", {.position = position});
    node.Add<BoxCollider>();
    return node.Add<RigidBody>();
  }

  /// A bone half a unit long that hangs from its node.
  static RigidBody& Limb(Node& parent, Vec3 position) {
    Node& node = parent.AddChild("Limb", {.position = position});
    node.Add<CapsuleCollider>(0.1f, 0.5f).center = {0, -0.25f, 0};
    // Without a body on the parent the limb gets no joint, which is how the first limb of a chain
    // stays free.
    if (RigidBody* above = parent.Get<RigidBody>()) node.Add<RagdollJoint>(above);
    return node.Add<RigidBody>();
  }

  Node& floor = root.AddChild("Floor", {.position = {0, -0.5f, 0}});
};

TEST_F(RigidBodyTest, OnlyFreeBodiesFallAndTheyRestOnWhatTheirLayerMeets) {
  RigidBody& falling = Crate({0, 3, 0});
  RigidBody& ghost = Crate({2, 3, 0});
  ghost.GetNode().layer = 1;
  Physics::SetLayersCollide(0, 1, false);
  const std::array held{&Crate({4, 3, 0}), &Crate({6, 3, 0}), &Crate({8, 3, 0})};
  held[0]->isKinematic = true;
  held[1]->SetFrozen(true);
  held[2]->useGravity = false;
  RunSeconds(2);
  EXPECT_THAT(falling.GetNode().Position(), IsNear({0, 0.5f, 0}, 0.05f));
  EXPECT_LT(ghost.GetNode().Position().y, -10);
  for (const RigidBody* body : held) EXPECT_FLOAT_EQ(body->GetNode().Position().y, 3);

  falling.GetNode().SetPosition({4, 6, 0});
  RunSeconds(2);
  // The kinematic crate's top is at 3.5, so the one lying on it has its centre at 4.
  EXPECT_THAT(falling.GetNode().Position(), IsNear({4, 4, 0}, 0.05f));
  // A body at rest has to start falling again once its support is gone.
  held[0]->GetNode().Destroy();
  RunSeconds(2);
  EXPECT_NEAR(falling.GetNode().Position().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, AFastBodyDoesNotPassThroughTheFloor) {
  RigidBody& crate = Crate({0, 12, 0});
  // At 0.02 seconds a step this is 5 units a step, five times the floor's thickness.
  crate.velocity = {0, -250, 0};
  RunSeconds(0.2f);
  EXPECT_GT(crate.GetNode().Position().y, 0);
}

TEST_F(RigidBodyTest, AnExplosionActsForOneStepAndFallsOffToTheNearestSurface) {
  const std::array crates{&Crate({0, 5, 2}), &Crate({0, 5, -3}), &Crate({1, 5, 0})};
  crates[0]->mass = 2;
  crates[2]->isKinematic = true;
  for (RigidBody* crate : crates) {
    crate->useGravity = false;
    crate->AddExplosionForce(1000, {0, 5, 0}, 2);
  }
  // The force was given while the crate was kinematic, and it must not be kept and applied once
  // the crate is free.
  crates[2]->GetNode().SetPosition({9, 5, 0});
  crates[2]->isKinematic = false;
  RunSeconds(0.5f);
  // The near face is 1.5 from the blast of radius 2, so a quarter of 1000 acts for one 0.02 second
  // step on mass 2: a speed of 2.5. The second crate's face is 2.5 away, out of reach.
  EXPECT_THAT(crates[0]->velocity, IsNear({0, 0, 1000 * 0.25f * 0.02f / 2}));
  EXPECT_THAT(crates[1]->velocity, IsNear({}));
  EXPECT_THAT(crates[2]->velocity, IsNear({}));
}

// A blow changes the speed by itself over the mass, whatever the step's length, where a force of the same
// size would barely move a heavy body in one step.
TEST_F(RigidBodyTest, AnImpulseChangesTheSpeedAtOnceWhateverTheStep) {
  for (const float step : {0.02f, 0.01f}) {
    Time::SetPhysicsStep(step);
    RigidBody& car = Crate({0, 5, 0});
    car.mass = 1200;
    car.useGravity = false;
    car.AddImpulseAt({0, 0, 1200 * 8}, car.CenterOfMass());
    RigidBody& blasted = Crate({4, 5, 0});
    blasted.mass = 1200;
    blasted.useGravity = false;
    blasted.AddExplosionImpulse(1200 * 6, {4, 5, -1}, 3);  // Half a unit from its near face.
    RunSeconds(0.1f);
    EXPECT_THAT(car.velocity, IsNear({0, 0, 8}, 0.01f)) << step;
    // Half a unit out of a radius of 3 leaves 5/6 of the impulse: a speed of 5 at either step
    // length.
    EXPECT_THAT(blasted.velocity, IsNear({0, 0, 6 * (1 - 0.5f / 3)}, 0.01f)) << step;
    EXPECT_THAT(car.angularVelocity, IsNear({}, 0.01f));
    car.GetNode().DestroyNow();
    blasted.GetNode().DestroyNow();
  }
  Time::SetPhysicsStep(0.02f);
}

TEST_F(RigidBodyTest, AJointStopsAtItsLimitsAboutEachAxis) {
  RigidBody& base = Limb(root, {0, 5, 0});
  base.isKinematic = true;
  // Turns the joint's axes away from the world's, so limits measured about the wrong axes would
  // show.
  base.GetNode().SetEuler({0, 70, 0});
  for (const int axis : {0, 1, 2}) {
    RigidBody& limb = Limb(base.GetNode(), {0, -0.5f, 0});
    limb.useGravity = false;
    RagdollJoint& joint = limb.GetNode().Require<RagdollJoint>();
    // All three axes are locked, then one is opened up to 60 degrees.
    joint.minAngles = joint.maxAngles = {};
    joint.maxAngles[axis] = 60;
    for (int frame = 0; frame < 90; ++frame) {
      // The matrix column is the base's own axis in world space. Pushing about it in each frame
      // keeps the limb pressed against its limit.
      limb.angularVelocity += glm::mat3_cast(base.GetNode().Rotation())[axis] * 10.0f;
      RunFrames();
    }
    EXPECT_LT(Angle(limb.GetNode().LocalRotation(), FromEuler(joint.maxAngles)), 3) << axis;
    limb.GetNode().DestroyNow();
  }
}

TEST_F(RigidBodyTest, ABodyHangsFromAShapelessHookUntilThatIsDestroyed) {
  RigidBody& hook = root.AddChild("Hook", {.position = {0, 3, 0}}).Add<RigidBody>();
  hook.isKinematic = true;
  Node& crate = Crate({0, 3, 0}).GetNode();
  // The hook has no collider, so the joint alone holds the crate up.
  crate.Add<RagdollJoint>(hook);
  RunSeconds(1);
  EXPECT_NEAR(crate.Position().y, 3, 0.02f);
  hook.GetNode().Destroy();
  RunSeconds(2);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, ABlastedRagdollLandsInOnePieceAndSettles) {
  // Four limbs of half a unit hang from y = 2.1 down to 0.1, just clear of the floor.
  std::vector<RigidBody*> chain{&Limb(root, {0, 2.1f, 0})};
  while (chain.size() < 4) chain.push_back(&Limb(chain.back()->GetNode(), {0, -0.5f, 0}));
  for (RigidBody* limb : chain)
    limb->AddExplosionForce(1000, limb->GetNode().Position() + Vec3(0, -1, -1), 2);
  // Each limb's blast sits below and behind it, so the chain is thrown up and forward, and needs
  // the time to land and come to rest.
  RunSeconds(6);
  EXPECT_GT(chain[0]->GetNode().Position().z, 2);
  for (const RigidBody* limb : chain) {
    EXPECT_NEAR(limb->GetNode().Position().y, 0.15f, 0.2f);
    EXPECT_LT(Length(limb->velocity), 0.1f);
    // The first limb has no limb above it, so there is no joint to measure.
    if (limb == chain[0]) continue;
    EXPECT_THAT(limb->GetNode().LocalPosition(), IsNear({0, -0.5f, 0}, 0.02f));
  }
}

}  // namespace
}  // namespace kestrow
