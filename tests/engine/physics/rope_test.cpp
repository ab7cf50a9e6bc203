#include "engine/physics/rope.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

constexpr int kFloorLayer = 3;

/// Counts, for the whole test, the touches of its link with links of other ropes.
struct LinkTouches : Component, ContactListener {
  void OnContactEnter(const Contact& contact) override {
    if (Strange(contact)) ++*enters, ++*touching;
  }
  void OnContactExit(const Contact& contact) override {
    if (Strange(contact)) ++*exits, --*touching;
  }
  bool Strange(const Contact& contact) const {
    return contact.other.IsRopeLink() && contact.other.GetNode().Parent() != GetNode().Parent();
  }

  int* enters = nullptr;
  int* exits = nullptr;
  int* touching = nullptr;
};

class RopeTest : public EngineFixture {
 protected:
  RopeTest() { Time::SetPhysicsStep(kFrameSeconds); }

  Node& Anchor(const std::string& name, Vec3 at) { return root.AddChild(name, {.position = at}); }

  Rope& MakeRope(const std::string& name, Node& start, Node& end, float slack = 1.05f) {
    Rope& rope = root.AddChild(name).Add<Rope>();
    rope.start = start, rope.end = end;
    rope.linkCount = 20;
    rope.slack = slack;
    rope.restsOn = MaskOf(kFloorLayer);
    rope.Regenerate();
    for (int i = 0; i < rope.LinkCount(); ++i) {
      LinkTouches& touches = rope.Link(i).Add<LinkTouches>();
      touches.enters = &enters, touches.exits = &exits, touches.touching = &touching;
    }
    return rope;
  }

  void Floor() {
    Node& floor = root.AddChild("Floor", {.position = {0, -0.5f, 0}});
    floor.layer = kFloorLayer;
    floor.Add<BoxCollider>(Vec3{10, 1, 10});
  }

  /// Lifts the middle of a rope over whatever lies under it, as a record's poses would.
  static void Raise(Rope& rope, float by) {
    for (int i = 1; i + 1 < rope.LinkCount(); ++i) {
      Node& link = rope.Link(i);
      link.SetPosition(link.Position() + kUp * by * std::sin(3.14159f * i / (rope.LinkCount() - 1)));
    }
  }

  /// The nearest that two ropes' links come, and how far the first lies above the second there.
  static std::pair<float, float> Nearest(const Rope& a, const Rope& b) {
    std::pair<float, float> nearest{1e9f, 0};
    for (int i = 0; i < a.LinkCount(); ++i) {
      for (int j = 0; j < b.LinkCount(); ++j) {
        const Vec3 gap = a.Link(i).Position() - b.Link(j).Position();
        if (Length(gap) < nearest.first) nearest = {Length(gap), gap.y};
      }
    }
    return nearest;
  }

  int enters = 0, exits = 0, touching = 0;
};

TEST_F(RopeTest, HangsBetweenItsAnchorsHeldToItsLengthAndSleeps) {
  Node& start = Anchor("Start", {-1, 2, 0});
  Node& end = Anchor("End", {1, 2, 0});
  Rope& rope = MakeRope("Rope", start, end, 1.2f);
  ASSERT_EQ(rope.LinkCount(), 20);
  EXPECT_NEAR(rope.LinkLength(), 1.2f * 2 / 19, 1e-5f);
  RunSeconds(6);
  EXPECT_THAT(rope.Link(0).Position(), IsNear(start.Position()));
  EXPECT_THAT(rope.Link(19).Position(), IsNear(end.Position()));
  EXPECT_LT(rope.Link(10).Position().y, 1.5f);
  for (int i = 0; i + 1 < rope.LinkCount(); ++i)
    EXPECT_NEAR(Distance(rope.Link(i).Position(), rope.Link(i + 1).Position()), rope.LinkLength(), 0.01f)
        << i;
  EXPECT_TRUE(rope.IsAsleep());

  end.SetPosition({1.5f, 2, 0});
  RunFrames();
  EXPECT_FALSE(rope.IsAsleep());
  EXPECT_THAT(rope.Link(19).Position(), IsNear(end.Position()));
}

// What makes a board of ropes untangled is that no link touches another rope's for a while, so ropes that
// cross must touch in every step, asleep or not, and moving apart must undo each touch exactly once.
TEST_F(RopeTest, CrossedRopesTouchInEveryStepWhileTheyCrossAndAsleep) {
  Floor();
  Node& topLeft = Anchor("TopLeft", {-1, 0.05f, 1.5f});
  Node& bottomRight = Anchor("BottomRight", {1, 0.05f, -1.5f});
  Node& topRight = Anchor("TopRight", {1, 0.05f, 1.5f});
  Node& bottomLeft = Anchor("BottomLeft", {-1, 0.05f, -1.5f});
  Rope& under = MakeRope("Under", topRight, bottomLeft);
  Rope& over = MakeRope("Over", topLeft, bottomRight);
  Raise(over, 0.1f);
  RunSeconds(0.5f);
  std::optional<int> changesAsleep;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    RunFrames();
    ASSERT_GT(touching, 0) << "frame " << frame;
    if (!changesAsleep && over.IsAsleep() && under.IsAsleep()) changesAsleep = enters + exits;
  }
  ASSERT_TRUE(changesAsleep);
  EXPECT_EQ(enters + exits, *changesAsleep);
  EXPECT_GT(Nearest(over, under).second, 0);

  bottomRight.SetPosition({-1.8f, 0.05f, -1.5f});
  RunSeconds(2);
  EXPECT_EQ(touching, 0);
  EXPECT_EQ(enters, exits);
  EXPECT_GT(enters, 0);
}

// A plug moves half a unit a frame at most, ten times a rope's thickness.
TEST_F(RopeTest, ARopeDraggedFastOverAnotherSlidesOverItAndNeverThrough) {
  Floor();
  Node& left = Anchor("Left", {-1.5f, 0.05f, 0});
  Node& right = Anchor("Right", {1.5f, 0.05f, 0});
  Node& top = Anchor("Top", {0, 0.05f, 1.5f});
  Node& plug = Anchor("Plug", {-1.4f, 0.05f, -1.5f});
  Rope& lying = MakeRope("Lying", left, right);
  Rope& dragged = MakeRope("Dragged", top, plug);
  Raise(dragged, 0.1f);
  RunSeconds(1);
  ASSERT_GT(touching, 0);
  float x = -1.4f, speed = 0.5f;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    if (std::abs(x + speed) > 1.4f) speed = -speed;
    x += speed;
    plug.SetPosition({x, 0.05f, -1.5f});
    RunFrames();
    const auto [distance, above] = Nearest(dragged, lying);
    ASSERT_GT(above, 0) << "frame " << frame;
    ASSERT_GT(distance, 0.08f) << "frame " << frame;
  }
  RunSeconds(1);
  EXPECT_GT(touching, 0);
  EXPECT_EQ(enters - exits, touching);
}

// An elastic rope keeps its slack as its anchors come together, and gravity may be its node's.
TEST_F(RopeTest, AnElasticRopeLeavesNoLoopWhenItsAnchorsNearAndFallsByItsOwnAxes) {
  Node& start = Anchor("Start", {-1, 0, 0});
  Node& end = Anchor("End", {1, 0, 0});
  Rope& rope = MakeRope("Rope", start, end, 1.1f);
  rope.elastic = true;
  rope.gravityIsLocal = true;
  rope.GetNode().SetEuler({90, 0, 0});  // Its down is the world's -z.
  end.SetPosition({0, 0, 0});
  RunSeconds(3);
  EXPECT_NEAR(rope.LinkLength(), 1.1f / 19, 1e-4f);
  for (int i = 1; i + 1 < rope.LinkCount(); ++i) {
    const Vec3 at = rope.Link(i).Position();
    EXPECT_TRUE(at.x > -1.01f && at.x < 0.01f && at.z < 0 && std::abs(at.y) < 0.01f) << i;
  }
}

// A rope a little longer than the way between its anchors, lying on the floor in kinks: a limp one keeps
// them, since the floor holds it and its links bend freely; a stiff one bows smoothly.
TEST_F(RopeTest, AStiffRopeOnTheFloorSmoothsItsKinksAndALimpOneKeepsThem) {
  Floor();
  for (const float stiffness : {0.0f, 0.3f}) {
    SCOPED_TRACE(stiffness);
    const float z = stiffness * 4;
    Rope& rope = MakeRope(fmt::format("Rope{}", stiffness), Anchor("Start", {-1, 0.05f, z}),
                          Anchor("End", {1, 0.05f, z}), 1.04f);
    rope.stiffness = stiffness;
    for (int i = 1; i + 1 < rope.LinkCount(); ++i) {
      Node& link = rope.Link(i);
      link.SetPosition(link.Position() + kForward * (i % 2 == 0 ? 0.03f : -0.03f));
    }
    RunSeconds(3);
    float sharpest = 0;
    for (int i = 1; i + 1 < rope.LinkCount(); ++i) {
      const Vec3 in = Normalized(rope.Link(i).Position() - rope.Link(i - 1).Position());
      const Vec3 out = Normalized(rope.Link(i + 1).Position() - rope.Link(i).Position());
      sharpest = std::max(sharpest, std::acos(std::clamp(Dot(in, out), -1.0f, 1.0f)) / kDegToRad);
    }
    if (stiffness > 0) {
      EXPECT_LT(sharpest, 8);
    } else {
      EXPECT_GT(sharpest, 20);
    }
  }
}

TEST_F(RopeTest, UnsimulatedItKeepsLinksWhereTheyArePutAndHoldsOthersOff) {
  Node& wallLeft = Anchor("WallLeft", {-1, 0, 0});
  Node& wallRight = Anchor("WallRight", {1, 0, 0});
  Rope& wall = MakeRope("Wall", wallLeft, wallRight, 1);
  wall.SetSimulated(false);
  wall.Link(5).SetPosition({-0.5f, 0.3f, 0});
  Node& hookLeft = Anchor("HookLeft", {-0.5f, 1, 0.2f});
  Node& hookRight = Anchor("HookRight", {0.5f, 1, -0.2f});
  Rope& hanging = MakeRope("Hanging", hookLeft, hookRight, 3);
  RunSeconds(2);
  EXPECT_THAT(wall.Link(5).Position(), IsNear({-0.5f, 0.3f, 0}));
  EXPECT_THAT(wall.Link(10).Position(), IsNear({0.0526f, 0, 0}));
  EXPECT_GT(touching, 0);
  EXPECT_GT(Nearest(hanging, wall).first, 0.09f);

  const Handle<Node> old = wall.Link(3);
  wall.linkCount = 6;
  wall.Regenerate();
  EXPECT_FALSE(old);
  EXPECT_EQ(wall.LinkCount(), 6);
  EXPECT_EQ(wall.GetNode().ChildCount(), 6);
  EXPECT_TRUE(wall.IsSimulated());
}

}  // namespace
}  // namespace kestrow
