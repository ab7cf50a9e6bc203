/*
 * Builds small trees of nodes under the fixture's root and checks their life cycle, handles,
 * searches, poses and events. Probes write each hook they receive into a shared journal, and the
 * tests compare its order or its counts after running some frames. The pose tests read world
 * values between changes, so that a value kept from an earlier reading would show if a change
 * failed to reach it.
 */
#include <bit>

#include "support/engine_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Journal {
  std::vector<std::string> journal;
  // Hands over the lines and leaves the journal empty, so each check covers just what happened
  // since the last one.
  std::vector<std::string> Heard() { return std::exchange(journal, {}); }
};

// Journal is the first base, so it is destroyed last: probes that go down with EngineFixture can
// still write to it.
class NodeTest : public Journal, public EngineFixture {
 protected:
  Probe& AddProbe(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Probe>(&journal);
  }
};

TEST_F(NodeTest, ATemplateIsWiredBeforeItsHooksAndAllAreCreatedBeforeAnyIsEnabled) {
  Node& group = root.Spawn("Group", [&](Node& node) {
    AddProbe(node, "a");
    AddProbe(node, "off").SetEnabled(false);
    AddProbe(node, "hidden").GetNode().SetActive(false);
    EXPECT_THAT(journal, IsEmpty());
  });
  // Probe "hidden" sits on an inactive node and hears nothing, not even a destroy at the end.
  // Probe "off" is created but not enabled, as its node is active and only the component is off.
  EXPECT_THAT(Heard(), ElementsAre("a.create", "off.create", "a.enable"));
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre("a.start", "a.update", "a.update"));

  group.SetActive(false);
  RunFrames();
  group.SetActive(true);
  RunFrames();
  // Coming back is an enable without a second start, and the frame spent inactive brings no
  // update.
  EXPECT_THAT(Heard(), ElementsAre("a.disable", "a.enable", "a.update"));

  // Destroy waits: the coming frame still updates the probe before the group goes, whereas
  // DestroyNow acts within the call.
  group.Destroy();
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre("a.update", "a.disable", "a.destroy", "off.destroy"));
}

TEST_F(NodeTest, AnyHookMayDestroyOrDeactivateItsOwnNodeOrItsParent) {
  for (const std::string hook :
       {"create", "enable", "start", "step", "update", "late", "disable", "destroy"}) {
    for (const bool destroys : {true, false}) {
      // Held by handle because the hook may destroy the group, even during Spawn, and a plain
      // reference would then dangle.
      Handle<Node> group = root.Spawn("Group", [&](Node& node) {
        Probe& probe = AddProbe(node, "a");
        AddProbe(node, "b");
        // Set inside the template, before any hook runs, so that "create" is caught as well.
        probe.on[hook] = [&node, &probe, destroys] {
          // Both addresses are taken before the first turn, which may destroy the probe that leads
          // to its node.
          for (Node* each : {&probe.GetNode(), &node})
            destroys ? each->DestroyNow() : void(each->SetActive(false));
        };
      });
      RunFrames(3);
      if (group) group->Child(0).DestroyNow();
      // Asked again, since a "disable" or "destroy" hook set off by the call above may have taken
      // the group along.
      if (group) group->DestroyNow();
      RunFrames();
      // The journal is not emptied between rounds, so these counts run over all rounds so far.
      // Equal totals mean that each create or enable has met its counterpart.
      const auto count = [&](const char* line) { return std::ranges::count(journal, line); };
      EXPECT_EQ(count("a.create"), count("a.destroy")) << hook;
      EXPECT_EQ(count("a.enable"), count("a.disable")) << hook;
      EXPECT_EQ(count("b.enable"), count("b.disable")) << hook;
      EXPECT_EQ(root.ChildCount(), 0);
    }
  }
}

TEST_F(NodeTest, AStaleHandleReadsAsEmptyEvenWhenItsSlotIsReused) {
  const Handle<Probe> probe = AddProbe(root, "a");
  const Handle<Component> asBase = probe;
  probe->GetNode().DestroyNow();
  RunFrames();
  // Several new probes make it likely that the freed slot is taken again. The old handle must stay
  // empty and throw on use, not lead to a newcomer.
  for (int i = 0; i < 4; ++i) AddProbe(root, "newer");
  EXPECT_FALSE(probe);
  EXPECT_TRUE(asBase == nullptr);
  EXPECT_THROW(probe->SetEnabled(false), EmptyHandleError);
}

TEST_F(NodeTest, AThrowingHookIsLoggedWithItsOriginAndTheFrameGoesOn) {
  AddProbe(root, "a").on["update"] = [] { throw std::runtime_error("oops"); };
  AddProbe(root, "b");
  RunFrames();
  expectedExceptions = 1;
  // Probe b comes after a, so its update shows that the exception ended a's hook and not the
  // frame.
  EXPECT_THAT(journal, Contains("b.update"));
  EXPECT_THAT(logged, Contains(HasSubstr("OnUpdate of Probe on Root/a: oops")));
}

TEST_F(NodeTest, SearchesGoInHierarchyOrder) {
  Probe& hidden = AddProbe(root, "a");
  Probe& deep = AddProbe(root.AddChild("b"), "c");
  Probe& last = AddProbe(root, "d");
  hidden.GetNode().SetActive(false);
  // The default search skips inactive nodes, hence no hidden; "c" comes before "d" because its
  // parent "b" does, although it lies deeper.
  EXPECT_THAT(Scenes::FindAll<Probe>(), ElementsAre(&deep, &last));
  last.GetNode().SetSiblingIndex(0);
  EXPECT_THAT(root.FindAll<Probe>(Among::All), ElementsAre(&last, &hidden, &deep));
  EXPECT_EQ(Scenes::FindNamed("a"), nullptr);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  Node& hand = root.AddChild("Hand", {.position = {1, 0, 0}, .euler = {0, 90, 0}, .scale = Vec3(2)});
  Node& bag = root.AddChild("Bag", {.position = {3, 0, 0}});
  // The bag keeps its world pose. It is 2 along x from the hand, which after a yaw of 90 is the
  // hand's forward; divided by the scale of 2 this gives a local (0, 0, 1).
  bag.SetParent(hand);
  EXPECT_THAT(bag.LocalPosition(), IsNear({0, 0, 1}));
  EXPECT_THAT(bag.Scale(), IsNear({1, 1, 1}));
  EXPECT_THAT(bag.Forward(), IsNear(kForward));

  hand.SetLocalPosition({1, 5, 0});
  EXPECT_THAT(bag.Position(), IsNear({3, 5, 0}));
  // With the local pose kept, (0, 0, 1) is now read as a world position.
  bag.SetParent(nullptr, Keep::LocalPose);
  EXPECT_THAT(bag.Position(), IsNear({0, 0, 1}));
  // The hand is below the root, so this would close a circle.
  EXPECT_THROW(root.SetParent(hand), std::logic_error);
}

// The world rotation and scale are kept from one reading to the next, so each change above must reach them.
TEST_F(NodeTest, WorldRotationAndScaleFollowEveryChangeAbove) {
  Node& arm = root.AddChild("Arm", {.euler = {0, 30, 0}, .scale = Vec3(2)});
  Node& hand = arm.AddChild("Hand", {.euler = {10, 0, 0}});
  Node& bag = hand.AddChild("Bag", {.euler = {0, 0, 20}, .scale = {1, 3, 1}});
  // Multiplies from the root down, in the chain's order. Float products depend on their grouping,
  // so exact equality also requires the nodes to multiply in this order. Scales multiply axis by
  // axis, regardless of rotation.
  const auto expectProduct = [&](std::initializer_list<const Node*> chain) {
    Quat rotation;
    Vec3 scale{1, 1, 1};
    for (const Node* node : chain) {
      rotation = rotation * node->LocalRotation();
      scale = scale * node->LocalScale();
    }
    EXPECT_EQ(bag.Rotation(), rotation);
    EXPECT_EQ(bag.Scale(), scale);
  };
  expectProduct({&root, &arm, &hand, &bag});
  arm.SetLocalEuler({0, 75, 5}).SetLocalScale({1, 0.5f, 4});
  expectProduct({&root, &arm, &hand, &bag});
  // The arm drops out of the chain while the hand's own rotation and scale stay as they are.
  hand.SetParent(root, Keep::LocalPose);
  expectProduct({&root, &hand, &bag});
  root.SetLocalRotation(FromEuler({0, 0, 40}));
  expectProduct({&root, &hand, &bag});
}

// A pose written again as it stands does not mark the node moved, which must change nothing that is read.
TEST_F(NodeTest, APoseWrittenAgainAsItStandsStillFollowsWhatMovedAbove) {
  Node& arm = root.AddChild("Arm", {.position = {0, 1, 0}});
  Node& hand = arm.AddChild("Hand", {.position = {1, 0, 0}, .euler = {0, 90, 0}});
  EXPECT_THAT(hand.Position(), IsNear({1, 1, 0}));

  // The arm's move leaves the hand's world pose out of date. Rewriting the hand's own pose must
  // not make the old (1, 1, 0) count as current.
  arm.SetLocalPosition({0, 2, 0});
  hand.SetLocalPosition(hand.LocalPosition()).SetLocalRotation(hand.LocalRotation());
  EXPECT_THAT(hand.Position(), IsNear({1, 2, 0}));
  // Set as a rotation, it reads back as the rotation's own angles, even when it was already so turned.
  EXPECT_THAT(hand.SetLocalEuler({200, 0, 0}).LocalEuler(), IsNear({200, 0, 0}));
  // One turn has several sets of angles: a pitch of 200 is also a pitch of 340 with yaw and roll
  // at 180. Setting the rotation discards the angles that were typed in.
  EXPECT_THAT(hand.SetLocalRotation(hand.LocalRotation()).LocalEuler(), Not(IsNear({200, 0, 0})));
}

// Nodes come from blocks of their own; many of them must span several, each in its own memory and aligned.
TEST_F(NodeTest, ThousandsOfNodesEachKeepTheirOwnPose) {
  constexpr int kCount = 12'000;
  Node& crowd = root.AddChild("Crowd");
  std::vector<Node*> nodes;
  for (int i = 0; i < kCount; ++i) nodes.push_back(&crowd.AddChild("Fan", {.position = {float(i), 0, 0}}));
  // Read back only after all are made, so a node overlapping another's memory would show a foreign
  // x. Floats hold whole numbers of this size exactly.
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(nodes[i]) % alignof(Node), 0u);
    ASSERT_EQ(nodes[i]->Position().x, float(i));
  }
  crowd.DestroyNow();
  // Nodes made after the mass destruction must start from a fresh pose, whatever memory they are
  // given.
  Node& again = root.AddChild("Again", {.position = {0, 7, 0}});
  EXPECT_THAT(again.AddChild("Child").Position(), IsNear({0, 7, 0}));
}

TEST_F(NodeTest, EulerAnglesFollowTheConventionsAndReadBackAsSet) {
  EXPECT_THAT(root.SetEuler({90, 0, 0}).Forward(), IsNear(-kUp));
  EXPECT_THAT(root.SetEuler({0, 90, 0}).Forward(), IsNear(kRight));
  EXPECT_THAT(root.SetEuler({0, 0, 90}).Right(), IsNear(kUp));
  // Angles set as angles keep a pitch past 90 and only wrap into 0 to 360, so -10 reads as 350.
  EXPECT_THAT(root.SetEuler({265, -10, 20}).Euler(), IsNear({265, 350, 20}));
  // These are recovered from the rotation alone. At a pitch of 270 yaw and roll turn about the
  // same axis, so the whole turn is expected in yaw, with roll 0.
  for (const Vec3 angles : {Vec3(30, 200, 310), Vec3(270, 40, 0), Vec3(0, 0, 0)}) {
    EXPECT_THAT(root.SetRotation(FromEuler(angles)).Euler(), IsNear(angles, 0.05f));
  }
}

// The turn is written out without the product's zero terms, which must not change a single bit of it.
TEST(RotationTest, EulerAnglesTurnAsYawThenPitchThenRollToTheLastBit) {
  for (const Vec3 angles : {Vec3(0, 0, 0), Vec3(-0.0f, 90, 0), Vec3(30, 200, 310), Vec3(270, -40, 1e-3f),
                            Vec3(180, 180, 180), Vec3(-725.5f, 33, -0.0f), Vec3(12.3f, 45.6f, 78.9f)}) {
    const Vec3 half = angles * (kDegToRad / 2);
    const Quat product = Quat(std::cos(half.y), 0, std::sin(half.y), 0) *
                         Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
                         Quat(std::cos(half.z), 0, 0, std::sin(half.z));
    const Quat turn = FromEuler(angles);
    for (int i = 0; i < 4; ++i) {
      // Compared as bits because == takes 0 and -0 for equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(turn[i]), std::bit_cast<std::uint32_t>(product[i]))
          << "component " << i << " of " << testing::PrintToString(angles);
    }
  }
}

TEST_F(NodeTest, ListenersMayChangeTheirListAndDieWithTheirOwner) {
  Event<int> event;
  Probe& owner = AddProbe(root, "a");
  std::string order;
  ListenerId second{};
  // The first firing runs 1, skips the removed 2 and the 3 whose owner has died, and runs 4; the
  // listener added meanwhile waits. The second runs 4 and then n, which makes "144n".
  event.Add(owner, [&](int) {
    order += "1";
    event.Remove(second);
    event.Add([&](int) { order += "n"; });
    owner.GetNode().DestroyNow();
  });
  second = event.Add([&](int) { order += "2"; });
  event.Add(owner, [&](int) { order += "3"; });
  event.Add([&](int) { order += "4"; });
  event.Fire(0);
  event.Fire(0);
  EXPECT_EQ(order, "144n");
}

}  // namespace
}  // namespace kestrow
