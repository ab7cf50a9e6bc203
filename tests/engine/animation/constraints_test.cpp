/*
 * Solves a two-bone arm and an aimed spine under one rig, and compares the nodes with positions
 * found by plain geometry. The constructor wires the arm to its target; a test then changes
 * weights, targets or sources and runs frames to see the effect.
 */
#include "engine/animation/constraints.h"

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

/// A straight arm, two units long, hanging from a spine.
class ConstraintsTest : public EngineFixture {
 protected:
  ConstraintsTest() {
    ik.root = shoulder;
    ik.mid = elbow;
    ik.tip = hand;
    ik.target = target;
  }

  Node& spine = root.AddChild("Spine");
  Node& shoulder = spine.AddChild("Shoulder");
  Node& elbow = shoulder.AddChild("Elbow", {.position = -kUp});
  Node& hand = elbow.AddChild("Hand", {.position = -kUp});
  Node& target = root.AddChild("Target", {.position = {0, 0, 1.2f}, .euler = {0, 90, 0}});
  Rig& rig = root.Add<Rig>();
  TwoBoneIk& ik = root.AddChild("Ik").Add<TwoBoneIk>();
};

TEST_F(ConstraintsTest, AHandMeetsItsTargetWithTheElbowTowardsTheHint) {
  ik.hint = root.AddChild("Hint", {.position = {5, 0, 0}});
  RunFrames();
  EXPECT_THAT(hand.Position(), IsNear(target.Position()));
  EXPECT_THAT(hand.Forward(), IsNear(kRight));
  // Both bones are 1 long and the target is 1.2 away, so the elbow lies 0.6 along and sqrt(1 -
  // 0.36) = 0.8 towards the hint.
  EXPECT_THAT(elbow.Position(), IsNear({0.8f, 0, 0.6f}));

  target.SetPosition({0, 30, 40});
  RunFrames();
  // The target is 50 away but the arm reaches 2, so it stretches straight along (0, 0.6, 0.8).
  EXPECT_THAT(hand.Position(), IsNear({0, 1.2f, 1.6f}));
}

TEST_F(ConstraintsTest, PartialWeightsDoNotAddUpAndLeaveNoTrace) {
  rig.weight = 0.5f;
  RunFrames(100);
  // Half way from the resting (0, -2, 0) to the target. Blending from the previous frame's result
  // instead would creep onto the target within 100 frames.
  EXPECT_THAT(hand.Position(), IsNear({0, -1, 0.6f}));
  rig.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(hand.Position(), IsNear({0, -2, 0}));
  EXPECT_THAT(hand.Forward(), IsNear(kForward));
}

TEST_F(ConstraintsTest, AimKeepsToItsWeightsAndLimitAndComesBeforeTheLimbsBelow) {
  AimConstraint& aim = root.Add<AimConstraint>();
  aim.bone = spine;
  aim.sources = {{root.AddChild("Right", {.position = {4, 0, 0}}), 0.5f},
                 {root.AddChild("Up", {.position = kUp}), 0}};
  RunFrames(10);
  EXPECT_NEAR(spine.Euler().y, 45, 0.1f);
  // The arm must be solved after the spine has turned, or the turn would carry the hand off its
  // target.
  EXPECT_THAT(hand.Position(), IsNear(target.Position()));

  aim.sources[0].weight = 1;
  aim.limit = 30;
  aim.offset = {0, 5, 0};
  RunFrames(10);
  // The full turn would be 90; the limit cuts it to 30 and the offset then adds 5.
  EXPECT_NEAR(spine.Euler().y, 35, 0.1f);

  aim.sources[0].node->DestroyNow();
  target.DestroyNow();
  RunFrames();
  EXPECT_THAT(spine.Forward(), IsNear(kForward));
}

}  // namespace
}  // namespace kestrow
