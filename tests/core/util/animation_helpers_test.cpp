/*
 * Runs animators, tweens and a ragdoll frame by frame in a test engine and checks what the helpers
 * around them leave behind: poses, callbacks and their frames, and logged messages. The animation
 * tests share one figure whose arm is held still by its clips, so the arm's position shows the
 * weight of a layer. Frames advance at 60 a second, which turns the delays in the tests into exact
 * frame numbers. The ragdoll tests use a fixture of their own that starts with the body frozen.
 */
#include "core/util/animation/animation_relays.h"
#include "core/util/animation/animator_routines.h"
#include "core/util/motion/quor_tween_utils.h"
#include "core/util/motion/ragdoll_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace QuorTweenUtils;

// One key at time 0 holds the arm at the offset for the whole 2 seconds, so a change of pose can
// only come from blending or from a tween.
Clip Held(Vec3 offset) { return {.length = 2, .tracks = {Track::Move("Arm", {{0, offset}})}}; }

class AnimationHelpersTest : public EngineFixture {
 protected:
  /// Notes "VALUE@FRAME".
  ParamAction Listener(int offset = 0) {
    // The value must hold an int, or any_cast throws. The offset tells two listeners on one tween
    // apart: value 3 with offset 100 is noted as 103.
    return [this, offset](const std::any& value) {
      calls.push_back(fmt::format("{}@{}", std::any_cast<int>(value) + offset, Time::Frame()));
    };
  }

  std::vector<std::string> calls;
  Component& host = root.Add<Component>();
  Node& figure = root.AddChild("Figure");
  Node& arm = figure.AddChild("Arm");
  // Hit leads from Idle to Leave once a tenth of the clip, 0.2 s, has played. Raise sits on layer
  // 1 and lifts the arm by 4, so the arm's height is four times that layer's weight.
  Animator& animator = figure.Add<Animator>(
      AnimationGraph({{.name = "Idle", .clip = Held({})},
                      {.name = "Wave", .clip = Held({}), .onExit = TriggerResetter},
                      {.name = "Leave", .clip = Held({}), .onExit = CloseObjectOnExit},
                      {.name = "Raise", .clip = Held({0, 4, 0}), .layer = 1}},
                     {{.from = "Idle", .to = "Leave", .when = {When::Trigger("Hit")}, .exitTime = 0.1f}}));
};

TEST_F(AnimationHelpersTest, AnimationCompleteCountsTheFadeAsPartOfTheClip) {
  RunFrames();
  animator.CrossFade("Wave", 0.3f);
  std::vector<double> times;
  const Action note = [&] { times.push_back(Time::Now()); };
  // A share of 0.1 is 0.2 s of the clip, less than the fade of 0.3 s, so the call waits for the
  // fade to end. A share of 0.5 gives 1 s counted from the start of the fade, and 3.0 counts as
  // the whole clip, 2 s.
  for (const float share : {0.1f, 0.5f, 3.0f})
    host.StartRoutine(MHelper::AnimationComplete(animator, note, share));
  // An animator without a graph must never call back; a fourth time in the list would show it.
  host.StartRoutine(MHelper::AnimationComplete(root.Add<Animator>(), note, 1));
  RunSeconds(3);
  using testing::DoubleNear;
  EXPECT_THAT(times, ElementsAre(DoubleNear(0.35, 0.03), DoubleNear(1.02, 0.02), DoubleNear(2.02, 0.02)));
}

TEST_F(AnimationHelpersTest, ALayerFadesOutOfThePose) {
  host.StartRoutine(QivUtils::SetLayerWeightTimed(animator, 1, 0.25f, 1));
  RunFrames(20);
  // After 20 frames, a third of the second, the weight has gone from 1 to 0.75 on its way to 0.25,
  // and 4 * 0.75 = 3.
  EXPECT_THAT(arm.LocalPosition(), IsNear({0, 3, 0}));
  RunSeconds(1);
  EXPECT_THAT(arm.LocalPosition(), IsNear({0, 1, 0}));
}

TEST_F(AnimationHelpersTest, LeavingStatesForgetsAHitAndHidesTheFigure) {
  animator.Play("Wave");
  RunFrames();
  animator.SetTrigger("Hit");
  // Leaving Wave clears the pending Hit. If it survived, Idle would go on to Leave within the
  // second that follows.
  animator.Play("Idle");
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  // Set while in Idle, the trigger does lead to Leave. The figure is hidden on the way out of that
  // state, not on the way in.
  animator.SetTrigger("Hit");
  RunSeconds(1);
  EXPECT_TRUE(figure.IsActive());
  animator.Play("Idle");
  RunFrames();
  EXPECT_FALSE(figure.IsActive());
}

TEST_F(AnimationHelpersTest, NumberedClipEventsReachTheirOwnListeners) {
  AnimationEventHandler& handler = figure.Add<AnimationEventHandler>();
  animator.On("Step", handler, &AnimationEventHandler::OnStepAnimationEvent);
  handler.onStep.resize(2);
  handler.onStep[1].Add([&] { calls.push_back("second"); });
  // Step 0 has a slot but no listener, so it passes silently; 2 and -1 lie outside the two slots
  // and are logged, which makes the two messages.
  const Clip steps{.events = {{0, "Step", 0}, {0, "Step", 1}, {0, "Step", 2}, {0, "Step", -1}}};
  animator.SetGraph(AnimationGraph({{.name = "Walk", .clip = steps}}));
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("second"));
  EXPECT_EQ(logged.size(), 2);
}

TEST_F(AnimationHelpersTest, TweenCallbacksOutliveTheirTweensAndGetTheLatestValue) {
  const Tween killed = SetCallbackParams(tween::Scale(arm, 2.0f, 1), 1);
  const Tween brief = SetCallbackParams(tween::Scale(arm, 2.0f, 0.1f), 2);
  // The delay of 1 s belongs to the callback and not to the tween, so killing the tween at once
  // still gives a call at frame 60.
  SetCompleteWithParams(killed, Listener(), 1, host).Kill();
  SetCompleteWithParams(brief, Listener(), 1, host);
  SetStartWithParams(brief, Listener(100), 1, host);
  RunSeconds(0.5f);
  // Set at frame 30, this replaces the earlier completion callback and fires at 30 + 60 = 90. The
  // start callback keeps its frame, 60, but reads the new value 3, hence 103.
  SetCompleteWithParams(SetCallbackParams(brief, 3), Listener(), 1, host);
  RunSeconds(2);
  EXPECT_THAT(calls, ElementsAre("1@60", "103@60", "3@90"));
}

TEST_F(AnimationHelpersTest, AStoppedTweenStaysWhereItIsAndNeverCallsBack) {
  const Tween grow = SetCallbackParams(tween::Scale(arm, 3.0f, 1).SetEase(Ease::Linear), 1);
  SetCompleteWithParams(grow, Listener(), 1, host);
  RunSeconds(0.5f);
  StopQuorTween(grow);
  RunSeconds(1);
  // Halfway through a linear growth from 1 to 3 the scale is 2.
  EXPECT_THAT(arm.LocalScale(), IsNear({2, 2, 2}));
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AnimationHelpersTest, APunchHoldsTheAnimatorAndSettles) {
  // The arm has no animator and the last handle is empty; both must be accepted.
  for (const Handle<Node> target : {Handle(figure), Handle(arm), Handle<Node>()}) PunchObject(host, target);
  RunFrames(2);
  EXPECT_FALSE(animator.IsEnabled());
  EXPECT_GT(Angle(figure.Rotation(), Quat()), 1);
  EXPECT_GT(figure.LocalScale().x, 1.05f);
  RunSeconds(1);
  EXPECT_TRUE(animator.IsEnabled());
  // Multiplying the up direction by the scale checks in one step that the figure stands upright
  // and that its height is back to 1.
  EXPECT_THAT(figure.Up() * figure.LocalScale(), IsNear(kUp));
}

class RagdollTest : public EngineFixture {
 protected:
  RagdollTest() {
    // The body starts frozen by this reset: the first test finds the hips unmoved after 0.2 s.
    hips.Add<SphereCollider>(0.2f);
    ragdoll.ResetRagdoll();
  }

  Node& figure = root.AddChild("Figure");
  Node& hips = figure.AddChild("Hips", {.position = {0, 1, 1}});
  RigidBody& body = hips.Add<RigidBody>();
  TwoBoneIk& ik = figure.Add<TwoBoneIk>();
  RagdollController& ragdoll = figure.Add<RagdollController>();
};

TEST_F(RagdollTest, ItIsThrownUpAndForwardAndAResetFreezesItWhereItIs) {
  RunSeconds(0.2f);
  EXPECT_EQ(hips.Position(), Vec3(0, 1, 1));

  ragdoll.ChangeRagdoll(true);
  EXPECT_EQ(ik.weight, 0);
  RunFrames(3);
  // 1000 for 0.02 s, with its surface 1.21 of the radius of 2 from the centre of the explosion.
  EXPECT_THAT(body.velocity, IsNear({0, 5.2f, 5.56f}, 0.3f));

  const Vec3 thrown = hips.Position();
  // A reset stops the body where it was thrown; ResetTransforms is what brings it back to its
  // starting place.
  ragdoll.ResetRagdoll();
  RunSeconds(0.2f);
  EXPECT_EQ(hips.Position(), thrown);
  EXPECT_EQ(ik.weight, 1);
}

TEST_F(RagdollTest, OnlyTheLongFormAppliesToAHiddenFigure) {
  figure.SetActive(false);
  ragdoll.ChangeRagdoll(true);
  EXPECT_TRUE(body.isKinematic);
  // Passing the second argument makes the change apply even while the figure is inactive; the
  // short form left the body kinematic.
  ragdoll.ChangeRagdoll(true, 0);
  EXPECT_FALSE(body.isKinematic);

  figure.SetActive(true);
  ragdoll.ForceRigidBodies();
  RunFrames(3);
  EXPECT_NEAR(body.velocity.z, 6, 0.3f);
  ragdoll.ResetTransforms();
  EXPECT_EQ(hips.Position(), Vec3(0, 1, 1));
}

TEST_F(RagdollTest, CollidersAreStrippedFromActiveNodes) {
  Node& hidden = figure.AddChild("Hidden").SetActive(false);
  hidden.Add<BoxCollider>();
  figure.Add<RemoveAllColliders>().RemoveEmptyMeshColliders();
  // The search includes inactive nodes, so the hidden box is found, while the sphere that the
  // fixture put on the hips must be gone.
  EXPECT_THAT(figure.FindAll<Collider>(Among::All), ElementsAre(hidden.Get<Collider>()));
}

}  // namespace
}  // namespace kestrow
