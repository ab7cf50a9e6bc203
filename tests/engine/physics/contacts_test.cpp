/*
 * Moves colliders about and compares the messages their listeners get, step by step. Toucher
 * writes each message, with the name of the other collider's node, into one list that the
 * listeners of a test share, so its order is the order of delivery across them. Step runs one
 * frame, which is one physics step here, and empties the list. Later tests cast rays and spheres
 * at colliders without running a step first, and measure the gap between bare shapes.
 */
#include "engine/math/random.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Toucher : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    // Comes after the note, since the action may destroy the node that this component sits on.
    if (onEnter) onEnter();
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnContactEnter(const Contact& contact) override {
    Note("hit", contact.other);
    normal = contact.normal;
  }
  void OnContactExit(const Contact& contact) override { Note("part", contact.other); }
  void Note(const std::string& what, const Collider& other) {
    heard->push_back(what + " " + other.GetNode().name);
  }

  std::vector<std::string>* heard = nullptr;
  Action onEnter;
  Vec3 normal;
};

class ContactsTest : public EngineFixture {
 protected:
  ContactsTest() { Time::SetPhysicsStep(kFrameSeconds); }

  BoxCollider& Box(const std::string& name, Vec3 position = {}) {
    return root.AddChild(name, {.position = position}).Add<BoxCollider>();
  }
  Toucher& Listen(Node& node) {
    Toucher& toucher = node.Add<Toucher>();
    toucher.heard = &heard_;
    return toucher;
  }
  Toucher& Zone() {
    BoxCollider& zone = Box("Zone");
    zone.isTrigger = true;
    return Listen(zone.GetNode());
  }
  std::vector<std::string> Step() {
    RunFrames();
    return std::exchange(heard_, {});
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(ContactsTest, TransformMovedPairsEnterStayAndExit) {
  Zone();
  // Two unit boxes 1.2 apart leave a gap of 0.2. Turned by 45 degrees, the car reaches 0.707
  // towards the zone, to x = 0.493, and so just enters it.
  Node& car = Box("Car", {1.2f, 0, 0}).GetNode();
  Listen(car);
  EXPECT_THAT(Step(), IsEmpty());
  car.SetEuler({0, 45, 0});
  EXPECT_THAT(Step(), ElementsAre("enter Car", "enter Zone"));
  EXPECT_THAT(Step(), ElementsAre("stay Car", "stay Zone"));
  // The upright bounds still overlap here (1.1 - 0.707 = 0.393, less than 0.5), but along the
  // diagonal the centres are 1.556 apart and the boxes reach only 0.707 + 0.5 = 1.207. An exit
  // therefore needs the true shapes to be compared.
  car.SetPosition({1.1f, 0, 1.1f});
  EXPECT_THAT(Step(), ElementsAre("exit Car", "exit Zone"));
}

TEST_F(ContactsTest, ADisabledColliderSendsNoExitAndEntersAgain) {
  Zone();
  BoxCollider& car = Box("Car");
  EXPECT_THAT(Step(), ElementsAre("enter Car"));
  car.SetEnabled(false);
  // Off and on again between two steps counts as a new collider: the pair enters afresh, with no
  // exit and no stay.
  car.SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("enter Car"));
  car.SetEnabled(false);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, TheLayerMatrixKeepsPairsApartAndTheRestComeInOrder) {
  Box("First");
  Zone();
  Box("Ghost").GetNode().layer = 3;
  root.AddChild("Last").Add<SphereCollider>();
  Physics::SetLayersCollide(3, 0, false);
  EXPECT_THAT(Step(), ElementsAre("enter First", "enter Last"));
}

TEST_F(ContactsTest, ABodyHearsTheContactsOfItsParts) {
  Node& car = root.AddChild("Car");
  car.Add<RigidBody>().isKinematic = true;
  car.AddChild("Front").Add<BoxCollider>();
  car.AddChild("Back", {.position = {0, 0, -0.5f}}).Add<BoxCollider>();
  const Toucher& toucher = Listen(car);
  // The wall's near face is at z = 0.4, so it meets Front, which ends at 0.5, and not Back, which
  // ends at 0. The message goes to the body's node, which has no collider itself.
  Box("Wall", {0, 0, 0.9f});
  EXPECT_THAT(Step(), ElementsAre("hit Wall"));
  EXPECT_THAT(toucher.normal, IsNear(-kForward, 0.01f));
  car.SetPosition(-kForward);
  EXPECT_THAT(Step(), ElementsAre("part Wall"));
}

// What a collider belongs to and who hears it are kept between steps, so a change to the tree must be seen.
TEST_F(ContactsTest, AColliderFindsItsBodyAndListenersAgainWhenTheTreeChanges) {
  Box("Wall", {0, 0, 0.9f});
  Node& car = root.AddChild("Car");
  BoxCollider& front = car.AddChild("Front").Add<BoxCollider>();
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_EQ(front.Body(), nullptr);
  RigidBody& carBody = car.Add<RigidBody>();
  carBody.isKinematic = true;
  EXPECT_EQ(front.Body(), &carBody);
  Listen(car);
  EXPECT_THAT(Step(), ElementsAre("hit Wall"));

  Node& truck = root.AddChild("Truck");
  RigidBody& truckBody = truck.Add<RigidBody>();
  truckBody.isKinematic = true;
  front.GetNode().SetParent(truck);
  EXPECT_EQ(front.Body(), &truckBody);
  // The car's listener hears no "part" when the collider leaves it for another body.
  EXPECT_THAT(Step(), IsEmpty());
  Listen(truck);
  // The wall and the collider already overlapped, yet a listener that arrives late still gets its
  // own enter.
  EXPECT_THAT(Step(), ElementsAre("hit Wall"));
  truckBody.RemoveNow();
  EXPECT_EQ(front.Body(), nullptr);
}

TEST_F(ContactsTest, AFastColliderMeetsThinThingsInTheOrderOfItsFlightButNotOnAJump) {
  // Far is created first, so hearing Near first shows that hits are sorted along the path and not
  // by creation.
  Box("Far", {0, 0, 7}).size.z = 0.02f;
  Box("Near", {0, 0, 3}).size.z = 0.02f;
  Node& rocket = root.AddChild("Rocket");
  rocket.Add<CapsuleCollider>(0.1f, 0.4f).isFast = true;
  Listen(rocket);
  Probe& motor = rocket.Add<Probe>();
  // One step carries the rocket from z = 0 to 10, past both thin boxes, so a test of its end
  // position alone would find neither.
  motor.on["step"] = [&] { rocket.SetPosition(rocket.Position() + kForward * 10.0f); };
  EXPECT_THAT(Step(), ElementsAre("hit Near", "hit Far"));
  EXPECT_THAT(Step(), ElementsAre("part Far", "part Near"));
  // Set outside the step, this is a jump: the way back from z = 20 crosses both boxes but is not
  // swept. The step then sweeps from -20 to -10, where there is nothing.
  rocket.SetPosition({0, 0, -20});
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, ATriggerMayDoAwayWithItself) {
  Listen(Box("First").GetNode());
  Box("Second").GetNode().layer = 1;
  // Whatever First hears before there is a zone is dropped here.
  Step();
  for (const bool destroy : {false, true}) {
    Toucher& zone = Zone();
    zone.onEnter = [&] { destroy ? zone.GetNode().DestroyNow() : void(zone.GetNode().SetActive(false)); };
    // Second lies in the same place, but the zone is gone after its first enter and must not hear
    // of it.
    EXPECT_THAT(Step(), ElementsAre("enter Zone", "enter First"));
    EXPECT_THAT(Step(), IsEmpty());
  }
}

TEST_F(ContactsTest, CastsFindTheNearestSurfaceAsItStandsNow) {
  Node& floor = root.AddChild("Floor", {.position = {0, -1.5f, 0}, .scale = {2000, 1, 2000}});
  floor.Add<BoxCollider>();
  Box("Around");
  Node& post = root.AddChild("Post", {.scale = Vec3(2)});
  post.layer = 4;
  post.Add<CapsuleCollider>(0.25f, 2).isTrigger = true;
  // Moved after its collider was added and with no step run, so the casts must read the current
  // transform. Scale 2 makes the radius 0.5, which puts the near surface at z = 9.5.
  post.SetPosition({0, 0, 10});

  // The ray starts inside Around and passes out of it without a hit. Its direction need not have
  // unit length.
  const auto hit = Physics::Raycast({{}, {0, 0, 10}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->GetNode(), &post);
  EXPECT_THAT(hit->point, IsNear({0, 0, 9.5f}));
  EXPECT_THAT(hit->normal, IsNear(-kForward));
  EXPECT_FALSE(Physics::Raycast({}, {.maxDistance = 9}));
  EXPECT_FALSE(Physics::Raycast({}, {.layers = ~MaskOf(4)}));
  EXPECT_FALSE(Physics::Raycast({{0.6f, 0, 0}}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 5}, {}}));
  // The radii add up to 1 and the sideways offset is 0.6, so they touch sqrt(1 - 0.36) = 0.8
  // before the post's centre, at 9.2.
  EXPECT_NEAR(Physics::SphereCast({{0.6f, 0, 0}}, 0.5f).value().distance, 9.2f, 0.01f);

  const CastHit far = Physics::Raycast({{}, {100, -1, 0}}).value();
  EXPECT_THAT(far.point, IsNear({100, -1, 0}, 0.1f));
  EXPECT_THAT(far.normal, IsNear(kUp));
}

TEST(ShapeTest, SmallThingsTouchAHugeFloorWhereverTheyStand) {
  const ConvexShape floor{.halfExtents = {900, 0.25f, 700}};
  RandomSource random;
  for (int i = 0; i < 2000; ++i) {
    const float height = random.Range(0.0f, 1.5f);
    const ConvexShape post{.center = {random.Range(-600, 600), height, random.Range(-600, 600)},
                           .halfExtents = {0, 0.5f, 0},
                           .radius = 0.25f};
    // The post reaches 0.5 + 0.25 below its centre and the floor 0.25 above its own, hence height
    // - 1. Below a height of 1 they overlap and the distance is negative.
    ASSERT_NEAR(GapBetween(post, floor).distance, height - 1, 0.01f) << i;
  }
}

}  // namespace
}  // namespace kestrow
