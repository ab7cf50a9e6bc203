/*
 * Runs tweens and sequences on one box and checks where it stands after a given time and which
 * callbacks have been heard. Each callback adds its own mark to a shared string, so one comparison
 * shows both which callbacks ran and in what order.
 */
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class TweenTest : public EngineFixture {
 protected:
  float X() const { return box.Position().x; }
  // Linear, so that the expected place is simply the share of the time that has passed.
  Tween SlideTo(float x, float seconds) {
    return tween::Move(box, Axis::X, x, seconds).SetEase(Ease::Linear);
  }
  Action Note(char mark) {
    return [this, mark] { heard += mark; };
  }

  Node& box = root.AddChild("Box");
  std::string heard;
};

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEndsAndEasesOutByDefault) {
  tween::Move(box, {14, 0, 0}, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
  RunSeconds(0.25f);
  box.SetPosition({10, 0, 0}).SetActive(false);
  RunSeconds(0.75f);
  // Half-way through, easing out by squares has covered 1 - 0.5 * 0.5 = 0.75 of the way from 10 to
  // 14. A start taken when the tween was made would give 10.5, and a tween that paused for its
  // inactive node would still be at 10.
  EXPECT_NEAR(X(), 13, 1e-3);
  EXPECT_EQ(heard, "s");
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 14);
  EXPECT_EQ(heard, "sc");
}

TEST_F(TweenTest, NoDurationCompletesOnTheFirstUpdateAndTheNewerOfTwoWritesLast) {
  SlideTo(5, 0).OnComplete(Note('a'));
  SlideTo(7, -1).OnComplete(Note('b'));
  // Even without a duration nothing is written before a frame runs.
  EXPECT_EQ(X(), 0);
  RunFrames();
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(heard, "ab");
}

TEST_F(TweenTest, RotatesTheShortWayUnlessRelative) {
  box.SetEuler({0, 350, 0});
  tween::Rotate(box, {0, 30, 0}, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  // From 350 to 30 is 40 degrees forwards, so half-way is 370, or 10. The long way would pass 190.
  EXPECT_NEAR(box.Euler().y, 10, 0.01);
  RunSeconds(0.5f);
  tween::Rotate(box, {0, 720, 0}, 1).SetEase(Ease::Linear).SetRelative();
  RunSeconds(0.25f);
  // A quarter of 720 on top of 30: a relative turn keeps its full rounds.
  EXPECT_NEAR(box.Euler().y, 210, 0.01);
}

TEST_F(TweenTest, JumpsPunchesAndShakesLeaveTheirPathAndEndOnIt) {
  const std::function<Tween()> wobbles[] = {
      [&] { return tween::Jump(box, {}, 1, {.height = 2}); },
      [&] { return tween::PunchPosition(box, kUp, 1, {.vibrato = 2}); },
      [&] { return tween::ShakePosition(box, Vec3(1), 1); },
  };
  for (const auto& start : wobbles) {
    start();
    RunFrames(28);
    EXPECT_GT(Length(box.Position()), 0.1f);
    RunFrames(32);
    EXPECT_THAT(box.Position(), IsNear({}));
  }
}

TEST_F(TweenTest, ASequenceStartsEachSlotFromWhereTheLastEndedAndReplaysOnALoop) {
  // One pass lasts a second: the slides fill 0 to 0.3 and 0.3 to 0.5, the scaling joins the first
  // and ends at 0.1, and the interval runs to 1.
  Sequence(box)
      .AppendCallback(Note('0'))
      .Append(SlideTo(1, 0.3f))
      .Join(tween::Scale(box, 2, 0.1f).OnComplete(Note('j')))
      .Append(SlideTo(1, 0.2f).SetRelative())
      .AppendInterval(0.5f)
      .AppendCallback(Note('e'))
      .InsertCallback(0.35f, Note('i'))
      .SetLoops(2)
      .OnComplete(Note('!'));
  RunSeconds(0.4f);
  EXPECT_NEAR(X(), 1.5f, 1e-3);
  RunSeconds(0.75f);
  // 1.15 seconds in, the second pass is half-way through its first slide, which starts from 0
  // again.
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  // One huge step must still give the marks left in the second pass in order of time.
  Time::SetScale(100);
  RunFrames();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(heard, "0jie0jie!");
}

TEST_F(TweenTest, AYoyoComesBack) {
  Sequence(box).Append(SlideTo(1, 0.5f)).Append(SlideTo(3, 0.5f)).SetLoops(kForever, LoopType::Yoyo);
  // The readings fall at 0.75, 1.5, 2.25, 3 and 3.75 seconds. Odd passes run forwards and even
  // ones backwards, so 1.5 is the middle of the way back, where the two slides meet at 1.
  for (const float expected : {2.0f, 1.0f, 0.5f, 3.0f, 0.5f}) {
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), expected, 1e-3);
  }
}

TEST_F(TweenTest, IsKilledOrCompletedByHandleTargetOrId) {
  SlideTo(1, 1).OnComplete(Note('a')).Kill();
  SlideTo(2, 1).OnComplete(Note('b')).SetId("slide");
  tween::CompleteId("slide");
  SlideTo(3, 1).OnComplete(Note('c'));
  tween::Kill(box);
  RunSeconds(2);
  // Completing jumped to 2 and gave its callback; killing did neither.
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(heard, "b");
  EXPECT_FALSE(tween::IsTweening(box));
}

TEST_F(TweenTest, VanishesWithItsTargetOwnerOrSceneEvenFromItsOwnCallback) {
  Scene& level = Scenes::Open("Level");
  tween::Move(level.AddRoot("Bag"), kUp, 1).OnComplete(Note('a'));
  Sequence(level.AddRoot("Owner")).Append(SlideTo(1, 1)).OnComplete(Note('b'));
  SlideTo(1, 1).SetOwner(level.AddRoot("Owner")).OnComplete(Note('c'));
  Node& doomed = root.AddChild("Doomed");
  tween::Move(doomed, kUp, 1).OnUpdate([&] { doomed.DestroyNow(); }).OnComplete(Note('d'));
  RunFrames(5);
  Scenes::Unload("Level");
  RunSeconds(2);
  EXPECT_EQ(heard, "");
  EXPECT_LT(X(), 0.2f);
}

TEST_F(TweenTest, FollowsItsOwnClock) {
  Time::SetScale(0);
  SlideTo(1, 0.1f).OnComplete(Note('s'));
  SlideTo(1, 0.1f).SetUnscaled().OnComplete(Note('u'));
  // A question mark would show that the callback came outside a physics step.
  SlideTo(1, 0.1f).SetOnPhysicsSteps().OnComplete([&] { heard += Time::IsInPhysicsStep() ? 'p' : '?'; });
  RunSeconds(1);
  EXPECT_EQ(heard, "u");
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_THAT(heard, testing::UnorderedElementsAre('u', 'p', 's'));
}

}  // namespace
}  // namespace kestrow
