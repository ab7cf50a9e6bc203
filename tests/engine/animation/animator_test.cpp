/*
 * Builds small animation graphs on a tree of nodes, advances them by frames or explicit steps, and
 * compares poses, states and events with values worked out by hand. Most graphs go in through
 * Animate, which also records three event names in heard, so that order and repetition show up as
 * a plain list. Poses are checked as the rest pose combined with what the clips add. Thirty frames
 * make half a second, and a clip that sets neither length nor later keys lasts one second.
 */
#include "engine/animation/animator.h"

#include "engine/data/record.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A single key holds the offset for the whole clip, so a position shows the weight directly: an
// offset of 4 seen as 1 means a quarter.
Clip Held(const std::string& node, Vec3 offset) { return {.tracks = {Track::Move(node, {{0, offset}})}}; }

// Two events sit exactly on the ends of the clip, where a wrapping step could most easily lose or
// repeat them.
Clip Marked(bool loop) { return {.loop = loop, .events = {{0, "start"}, {0.5f, "middle"}, {1, "end"}}}; }

class AnimatorTest : public EngineFixture {
 protected:
  // The listeners are in place before a frame runs, so events at time zero are heard too.
  Animator& Animate(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions = {}) {
    Animator& animator = figure.Add<Animator>(AnimationGraph(std::move(states), std::move(transitions)));
    for (const char* name : {"start", "middle", "end"})
      animator.On(name, [this, name] { heard.push_back(name); });
    return animator;
  }

  Node& figure = root.AddChild("Figure");
  // Position, turn and scale all rest away from neutral, so a clip that replaced them instead of
  // building on them would give other results.
  Node& arm = figure.AddChild("Arm", {.position = {1, 0, 0}, .euler = {0, 90, 0}, .scale = {2, 2, 2}});
  Node& leg = figure.AddChild("Leg");
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, PlaysEveryKindOfTrackFromARecordRelativeToTheRestPose) {
  Animator& animator = figure.Add<Animator>(ReadClip(Record::Parse(R"({
      "move": {"Arm": [[0, [0, 0, 0]], [1, [0, 4, 0], "InQuad"]], "Missing": [[0, [1, 1, 1]]]},
      "turn": {"Arm": [[0, [0, 0, 0]], [1, [0, 360, 0], "Linear"]]},
      "scale": {"Arm": [[0, [1, 3, 1]]]},
      "show": {"Leg": [[0, true], [0.5, false]]},
      "value": {"alpha": [[0, 0], [1, 1]], "unbound": [[0, 1]]},
      "events": [[0.25, "Hit", 7]]})",
                                                                   "clip")));
  float alpha = -1, blow = 0;
  animator.Bind("alpha", [&](float value) { alpha = value; });
  animator.On("Hit", [&](float number) { blow = number; });

  RunFrames(29);
  EXPECT_TRUE(leg.IsActive());
  RunFrames(1);
  EXPECT_FALSE(leg.IsActive());
  // InQuad squares the half way point: 0.25 of 4 lifts the arm by 1. Half of 360 turns it from
  // facing right to facing left, and scales multiply, 2 by 3 giving 6.
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 1, 0}));
  EXPECT_THAT(arm.Forward(), IsNear(-kRight));
  EXPECT_THAT(arm.LocalScale(), IsNear({2, 6, 2}));
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  EXPECT_EQ(blow, 7);
  EXPECT_THROW(ReadClip(Record::Parse(R"({"value": {"a": [[0, 1, "Wobbly"]]}})", "clip")), RecordError);
}

TEST_F(AnimatorTest, CrossFadesGoThroughTheRestPoseAndThenLeaveUnkeyedNodesAlone) {
  Clip wave = Held("Arm", {0, 2, 0});
  wave.tracks.push_back(Track::Turn("Arm", {{0, {0, 270, 0}}}));
  Animator& animator = Animate({{"Wave", wave}, {"Kick", Held("Leg", {0, 0, 4})}, {"Rest"}});
  RunFrames();
  animator.CrossFade("Kick", 1);
  RunFrames(30);
  // Wave has half its weight left, so 2 becomes 1. Its turn of 270 on top of the resting 90 comes
  // round to 0, and midway back to 90 is 45.
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 1, 0}));
  EXPECT_NEAR(arm.LocalEuler().y, 45, 0.1f);
  EXPECT_THAT(leg.LocalPosition(), IsNear({0, 0, 2}));

  animator.CrossFade("Rest", 1);
  RunFrames();
  // Kick was only half in, with the leg at 2; fading out from a full Kick would throw the leg to
  // nearly 4.
  EXPECT_THAT(leg.LocalPosition(), IsNear({0, 0, 2}, 0.15f)) << "an interrupted fade must not jump";
  RunSeconds(1.1f);
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 0, 0}));
  EXPECT_THAT(leg.LocalPosition(), IsNear({0, 0, 0}));

  arm.SetLocalPosition({9, 9, 9});
  RunFrames();
  EXPECT_THAT(arm.LocalPosition(), IsNear({9, 9, 9}));
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
  Animator& animator = Animate({{"Idle"}, {"Once", Marked(false)}, {"Loop", Marked(true)}});
  // The same 2.25 seconds pass in one step, in steps of 0.25 that land exactly on the events, and
  // in many tiny ones.
  for (const int frames : {1, 2, 9, 135, 1000}) {
    const auto play = [&](const char* state, float from) {
      heard.clear();
      animator.Play(state, {.from = from});
      for (int i = 0; i < frames; ++i) animator.Advance(2.25f / frames);
      return heard;
    };
    EXPECT_THAT(play("Once", 0), ElementsAre("start", "middle", "end")) << frames;
    EXPECT_THAT(play("Once", 0.5f), ElementsAre("middle", "end")) << frames;
    // Two passes and a quarter: the end of one pass and the start of the next share a moment, and
    // both fire, end first.
    EXPECT_THAT(play("Loop", 0), ElementsAre("start", "middle", "end", "start", "middle", "end", "start"))
        << frames;
  }
}

TEST_F(AnimatorTest, AnEventAtTimeZeroFiresOnceWhileTimeStandsStill) {
  Time::SetScale(0);
  Animator& animator = Animate({{"Loop", Marked(true)}});
  RunFrames(40);
  EXPECT_THAT(heard, ElementsAre("start"));
  animator.unscaledTime = true;
  RunFrames(30);
  EXPECT_THAT(heard, ElementsAre("start", "middle"));
}

TEST_F(AnimatorTest, ALongFramePassesThroughAutomaticTransitions) {
  const auto left = [this](Animator&) { heard.push_back("left"); };
  Animator& animator =
      Animate({{.name = "Enter", .clip = Marked(true), .onExit = left}, {"Center"}, {"Exit", Marked(false)}},
              {{.from = "Enter", .to = "Center", .exitTime = 0.75f},
               {.from = "Center", .to = "Exit", .when = {When::True("IsUnload")}, .exitTime = 1}});
  animator.SetBool("IsUnload", true);
  // The step is spent state by state: Enter leaves after 0.75, Center plays its full second, and
  // the remaining 0.6 goes to Exit. That passes Exit's middle event but not its end.
  animator.Advance(2.35f);
  EXPECT_THAT(heard, ElementsAre("start", "middle", "left", "start", "middle"));
  EXPECT_EQ(animator.CurrentState(), "Exit");
  EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  // A transition without a from applies whichever state is playing. The one without conditions
  // waits for its state to end: Hit still plays after 30 frames and is over by 70.
  Animator& animator =
      Animate({{"Idle"}, {"Hit"}, {"Rifle"}, {"Run"}},
              {{.to = "Hit", .when = {When::Trigger("Hit")}},
               {.from = "Hit", .to = "Idle"},
               {.from = "Idle", .to = "Rifle", .when = {When::Trigger("Change"), When::Equal("Weapon", 2)}},
               {.to = "Run", .when = {When::Above("Speed", 1)}}});
  animator.SetTrigger("Hit");
  RunFrames(30);
  EXPECT_EQ(animator.CurrentState(), "Hit");
  // Set while Hit is playing, the trigger has to stay pending until Idle is reached and Weapon is
  // 2.
  animator.SetTrigger("Change");
  RunFrames(40);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.SetInt("Weapon", 2);
  RunFrames();
  EXPECT_EQ(animator.CurrentState(), "Rifle");
  animator.SetFloat("Speed", 2);
  RunFrames(30);
  EXPECT_EQ(animator.CurrentState(), "Run");
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f) << "a lasting condition must not keep restarting it";
  EXPECT_THROW(animator.Graph().With({}, {{.from = "Idel", .to = "Run"}}), std::invalid_argument);
}

// A track whose keys are all the same is worked out once, and must pose exactly as one that passes that
// angle.
TEST_F(AnimatorTest, AStillTrackPosesExactlyAsAMovingOneHoldingTheSameAngle) {
  const Vec3 angle{30, 60, 10};
  const Clip still{.tracks = {Track::Turn("Arm", {{0, angle}, {1, angle}})}};
  // The angle is held for two seconds before the last key changes it, so 20 frames stay within the
  // held part.
  const Clip moving{.tracks = {Track::Turn("Arm", {{0, angle}, {2, angle}, {3, {0, 0, 0}}})}};
  Node& twin = root.AddChild("Twin");
  Node& twinArm = twin.AddChild("Arm", {.position = {1, 0, 0}, .euler = {0, 90, 0}, .scale = {2, 2, 2}});
  Animate({{"Rest"}, {"Pose", still}}).CrossFade("Pose", 1);
  twin.Add<Animator>(AnimationGraph({{"Rest"}, {"Pose", moving}})).CrossFade("Pose", 1);
  RunFrames(20);
  EXPECT_EQ(twinArm.LocalRotation(), arm.LocalRotation());
  EXPECT_NE(arm.LocalRotation(), FromEuler({0, 90, 0}));
}

TEST_F(AnimatorTest, BlendsAndSpeedsMultiply) {
  Clip run = Held("Leg", {0, 0, 4});
  run.length = 5;
  Animator& animator = Animate({{.name = "Move",
                                 .blend = {"Pace", {{2, run}, {0, Held("Arm", {0, 4, 0})}}},
                                 .speed = 2,
                                 .speedParameter = "Haste"}});
  // Pace 0.5 lies a quarter of the way from 0 to 2, whatever order the clips are listed in. The
  // arm gets 0.75 of 4, the leg 0.25 of 4, and the length blends as well: 0.75 * 1 + 0.25 * 5 = 2.
  animator.SetFloat("Pace", 0.5f);
  animator.speed = 0.5f;
  RunSeconds(1);
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 3, 0}));
  EXPECT_THAT(leg.LocalPosition(), IsNear({0, 0, 1}));
  EXPECT_FLOAT_EQ(animator.CurrentLength(), 2);
  // With Haste unset the speeds give 2 * 0.5 = 1, so the first second covered half the length.
  // Haste 3 makes the next one cover 1.5 lengths, 2 in all.
  animator.SetFloat("Haste", 3);
  RunSeconds(1);
  EXPECT_NEAR(animator.NormalizedTime(), 2, 1e-3f);
}

TEST_F(AnimatorTest, TheUpperLayerTakesOnlyWhatItKeys) {
  const Clip walk{.tracks = {Track::Move("Arm", {{0, {0, 2, 0}}}), Track::Move("Leg", {{0, {0, 0, 1}}})}};
  Animator& animator = Animate({{"Walk", walk},
                                {.name = "Free", .layer = 1},
                                {.name = "Point", .clip = Held("Arm", {0, 6, 0}), .layer = 1}});
  RunFrames();
  animator.CrossFade("Point", 1);
  RunFrames(30);
  // The upper layer fades in over Walk's pose, not over the rest pose: midway from 2 to 6 is 4,
  // where a fade from rest would give 3.
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 4, 0}));
  RunFrames(40);
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 6, 0}));
  EXPECT_THAT(leg.LocalPosition(), IsNear({0, 0, 1}));
  EXPECT_EQ(animator.CurrentState(0), "Walk");
}

TEST_F(AnimatorTest, AskingForThePlayingStateRestartsItOnlyOnceItHasEnded) {
  Animator& animator = Animate({{"Shake", Marked(false)}});
  RunFrames(40);
  // Shake is still running after 40 frames, so this request changes nothing; by 80 its second is
  // over and the same request starts it again.
  animator.CrossFade("Shake", 0.1f);
  RunFrames(40);
  animator.CrossFade("Shake", 0.1f);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "start"));
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndHidingRestartsTheDefaultState) {
  Animator& animator = Animate({{"Idle"}, {"Sit", Held("Leg", kUp)}, {"Wave", Held("Arm", kUp)}});
  animator.SetDefaultState("Sit", 0.25f);
  animator.Play("Wave");
  animator.Play("Nonsense");
  RunFrames(30);
  animator.SetEnabled(false);
  RunFrames(30);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.CurrentState(), "Wave");
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);

  animator.SetEnabled(false);
  root.SetActive(false);
  // A state asked for while hidden is not kept: once shown again, the animator stands in Sit at
  // 0.25.
  animator.Play("Wave");
  root.SetActive(true);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.CurrentState(), "Sit");
  EXPECT_EQ(animator.NormalizedTime(), 0.25f);
  RunFrames();
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 0, 0}));
}

TEST_F(AnimatorTest, ANewGraphKeepsTheRestPose) {
  Animator& animator = Animate({{"Wave", Held("Arm", kUp)}, {"Kick", Held("Leg", kUp)}});
  RunFrames();
  // The old Wave has already lifted the arm. If that pose were taken for the rest pose, the arm
  // would end at (1, 1, 1).
  animator.SetGraph(animator.Graph().With({{"Wave", Held("Arm", kForward)}}));
  RunFrames();
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 0, 1}));
  animator.SetGraph({});
  RunFrames();
  EXPECT_THAT(arm.LocalPosition(), IsNear({1, 0, 0}));
}

TEST_F(AnimatorTest, AListenerMayDoAwayWithItsOwnAnimator) {
  const std::vector<std::function<void(Animator&)>> endings{
      [](Animator& animator) { animator.GetNode().SetActive(false); },
      [](Animator& animator) { animator.GetNode().DestroyNow(); },
      [](Animator& animator) { animator.RemoveNow(); },
      [](Animator& animator) { animator.SetGraph({}); },
  };
  for (const auto& ending : endings) {
    Animator& animator = root.AddChild("Prop").Add<Animator>(Marked(true));
    // At this speed one frame covers five seconds, so the end event falls into the same step as
    // the middle one. It must stay unheard once the listener has hidden, destroyed, removed or
    // emptied the animator.
    animator.speed = 300;
    animator.On("middle", [&] { ending(animator); });
    animator.On("end", [&] { heard.push_back("end"); });
    RunFrames(3);
    EXPECT_THAT(heard, IsEmpty());
  }
}

TEST_F(AnimatorTest, AThrowingListenerAndADestroyedBoneStopNothing) {
  Clip clip = Marked(false);
  clip.tracks = Held("Arm", kUp).tracks;
  // The recording listener was added first, so start is in the list although this one throws.
  Animate({{"Once", clip}}).On("start", [] { throw std::runtime_error("oops"); });
  expectedExceptions = 1;
  RunFrames();
  arm.Destroy();
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("start", "middle", "end"));
}

TEST_F(AnimatorTest, WhatAnEventShowsIsPosedInTheSameFrame) {
  Node& star = root.AddChild("Star").SetActive(false);
  star.Add<Animator>(Held("", kUp));
  // Star wakes up while the frame's events are being sent, and must still be posed before that
  // frame is over.
  Animate({{"Once", Marked(false)}}).On("start", [&] { star.SetActive(true); });
  RunFrames();
  EXPECT_THAT(star.Position(), IsNear(kUp));
}

// Two posed every other frame, beside one posed every frame: each keeps the time of the frames that it skips,
// so that on its own frames it stands exactly where the other does, and the two take turns.
TEST_F(AnimatorTest, OnePosedEveryOtherFrameKeepsTimeAndTakesTurnsWithItsNeighbour) {
  const Clip slide{.tracks = {Track::Move("", {{0, {0, 0, 0}}, {1, {3, 0, 0}}})}};
  Node& every = root.AddChild("Every");
  std::array<Node*, 2> halves{&root.AddChild("Half"), &root.AddChild("OtherHalf")};
  every.Add<Animator>(slide);
  for (Node* half : halves) half->Add<Animator>(slide).posedEvery = 2;
  RunFrames();
  for (const Node* half : halves) EXPECT_EQ(half->LocalPosition(), every.LocalPosition());

  // Eleven frames stay well inside the one second slide, so the neighbour keeps moving and an
  // unchanged position means a skipped frame.
  for (int frame = 0; frame < 10; ++frame) {
    const std::array<Vec3, 2> before{halves[0]->LocalPosition(), halves[1]->LocalPosition()};
    RunFrames();
    ASSERT_GT(every.LocalPosition().x, before[0].x);
    int moved = 0;
    for (int i = 0; i < 2; ++i) {
      const Vec3 now = halves[i]->LocalPosition();
      if (now == before[i]) continue;
      ++moved;
      EXPECT_THAT(now, IsNear(every.LocalPosition(), 1e-5f)) << frame;
    }
    EXPECT_EQ(moved, 1) << frame;
  }
}

}  // namespace
}  // namespace kestrow
