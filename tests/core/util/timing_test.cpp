/*
 * Checks on which frame timers, routines, delay tasks and awaiters run their callbacks, and what
 * the FPS counter makes of drawn frames. The callbacks write "WHAT@FRAME" into one shared list, so
 * a single comparison covers order, timing and the data passed. Simulated time runs at 60 frames a
 * second, which makes 0.1 s six frames. Routines need the host component to run on; delay tasks do
 * not.
 */
#include "core/util/timing/delay_task.h"
#include "core/util/timing/fps_counter.h"
#include "core/util/timing/runners.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TimingTest : public EngineFixture {
 protected:
  /// Each call is noted as "WHAT@FRAME".
  void Note(const std::string& what) { calls.push_back(fmt::format("{}@{}", what, Time::Frame())); }
  Action Say(std::string what) {
    return [this, what] { Note(what); };
  }
  ActionOf<float> SayNumber() {
    return [this](float number) { Note(fmt::format("{:.1f}", number)); };
  }

  std::vector<std::string> calls;
  Component& host = root.Add<Component>();
};

TEST_F(TimingTest, DelayedActionsStartAtOnceAndFinishLaterWithTheDataTheyWereGiven) {
  float data = 1;
  host.StartRoutine(Timer::RunAfter(0, Say("zero")));
  // Noted as 1.0 although data becomes 9 before the delay ends: the value is taken when the
  // routine is made.
  host.StartRoutine(Timer::RunAfter(0.1f, SayNumber(), data));
  host.StartRoutine(MHelper::DelayedAction(0.2f, SayNumber(), 2.0f));
  host.StartRoutine(MHelper::DelayedAction(0.3f, Say("a"), Say("b")));
  host.StartRoutine(MHelper::DelayedAction(0.4f, SayNumber(), 3.0f, Say("c")));
  host.StartRoutine(MHelper::DelayedAction(0.5f, Say("d"), SayNumber(), 4.0f));
  host.StartRoutine(MHelper::DelayedAction(0.6f, SayNumber(), 5.0f, SayNumber(), 6.0f));
  // A null action is allowed and leaves no note.
  host.StartRoutine(Timer::RunAfter(0.1f, nullptr, 7));
  data = 9;
  RunSeconds(1);
  // First actions run inside StartRoutine, at frame 0. A delay of zero still costs one frame.
  EXPECT_THAT(calls, ElementsAre("a@0", "3.0@0", "d@0", "5.0@0", "zero@1", "1.0@6", "2.0@12", "b@18", "c@24",
                                 "4.0@30", "6.0@36"));
}

TEST_F(TimingTest, ASteppedTimerUpdatesBeforeEachWaitAndOvershoots) {
  // A negative length skips the updates but still runs the start and end actions, both at frame 0.
  host.StartRoutine(Timer::RunAfter(-1, 0.3f, Say("empty"), SayNumber(), Say("over")));
  host.StartRoutine(Timer::RunAfter(1, 0.3f, Say("start"), SayNumber(), Say("end")));
  RunSeconds(2);
  EXPECT_THAT(calls,
              ElementsAre("empty@0", "over@0", "start@0", "0.3@0", "0.6@18", "0.9@36", "1.2@54", "end@72"));
}

TEST_F(TimingTest, RunnersUpdateEveryFrameAndCanBeStopped) {
  host.StartRoutine(QivUtils::RunAfter(0, Say("once"), Say("done")));
  // The 0.1 s delay ends at frame 6. A run of 0.04 s is 2.4 frames, so updates come at frames 6, 7
  // and 8 and completion at 9.
  host.StartRoutine(QivUtils::RunCoCurrent(
      0.04f,
      {.delayBeforeStart = 0.1f, .onStart = Say("start"), .onUpdate = Say("u"), .onComplete = Say("end")}));
  RoutineHandle stopped = host.StartRoutine(QivUtils::RunAfterComplete(0.1f, Say("never")));
  QivUtils::TryStopRoutine(stopped);
  // Stopping a routine that is already stopped must do no harm.
  QivUtils::TryStopRoutine(stopped);
  RunSeconds(1);
  EXPECT_THAT(calls, ElementsAre("once@0", "done@1", "start@6", "u@6", "u@7", "u@8", "end@9"));
}

TEST_F(TimingTest, ADelayTaskNeedsNoHostAndUpdatesAfterEachWait) {
  // The first update comes after 0.3 s, not at once as with the stepped timer. Completion at 1 s
  // does not cut the updates short: the last is 1.2 at frame 72.
  const DelayTask task = TimerUtils::Delay(1).OnComplete(Say("done")).OnUpdate(0.3f, SayNumber());
  // A second completion is added to the first and runs after it in the same frame.
  task.OnComplete([this](int a, int b) { Note(std::to_string(a - b)); }, 5, 3);
  // This delay counts by itself and fires at frame 6, while the task's own completion stays at
  // frame 60.
  task.Delay(0.1f).OnComplete(SayNumber(), 7.0f);
  TimerUtils::NextFrame().OnComplete(Say("next")).OnUpdate(0.1f, SayNumber());
  root.DestroyNow();
  RunSeconds(2);
  // Disposing of a finished task logs nothing, unlike disposing of a pending one.
  task.Dispose();
  EXPECT_THAT(calls,
              ElementsAre("next@1", "7.0@6", "0.3@18", "0.6@36", "0.9@54", "done@60", "2@60", "1.2@72"));
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(TimingTest, ADisposedTaskRunsNothingAndSaysSoOnce) {
  const DelayTask task = TimerUtils::Delay(1).OnComplete(Say("done")).OnUpdate(0.3f, SayNumber());
  RunFrames(5);
  task.Dispose();
  task.Dispose();
  // A default-made task has nothing to cancel and adds no message.
  DelayTask().Dispose();
  RunSeconds(2);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(logged, ElementsAre(HasSubstr("DelayTask has been disposed and cancelled.")));
}

// The task is taken by value, so the routine keeps its own handle across the wait.
Routine Report(Task<int> task, ActionOf<float> report) {
  co_await task.Completion();
  report(task.Result());
}

TEST_F(TimingTest, OnlyTheFirstAnswerToAnAwaiterCounts) {
  AsyncCallbackAwaiter<int> answered, cancelled, failed;
  host.StartRoutine(Report(answered.Task(), SayNumber()));
  RunFrames(3);
  EXPECT_FALSE(answered.IsCompleted());
  // Answered at frame 3, but the waiting routine resumes in the next frame, hence "4.0@4". The
  // later Cancel is ignored, as is the Complete that follows a Cancel below.
  answered.Complete(4);
  answered.Cancel();
  cancelled.Cancel();
  cancelled.Complete(1);
  failed.Fail(std::make_exception_ptr(std::range_error("no")));
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("4.0@4"));
  EXPECT_TRUE(cancelled.IsCompleted());
  EXPECT_THROW(cancelled.Task().Result(), TaskCancelled);
  EXPECT_THROW(failed.Task().Result(), std::range_error);
}

TEST_F(TimingTest, TheFpsCounterAveragesDrawnFramesAndKeepsTheLowestMean) {
  FpsCounter& counter = root.Add<FpsCounter>();
  root.Add<FpsCounter>();
  EXPECT_EQ(FpsCounter::Instance.Get(), &counter);

  // A copy is asked because GetFpsValues ends the recording, as the last check shows; the counter
  // itself must go on.
  EXPECT_EQ(FpsCounter(counter).GetFpsValues().lowestFPS, 30)
      << "nothing measured: the average, not a float's end";
  counter.StartFpsRecording();
  const auto runHalfSecond = [&](int drawEvery) {
    // An empty Action stands for a frame that is not drawn, so a drawEvery of 2 gives 30 drawn
    // frames a second.
    for (int frame = 0; frame < 30; ++frame) engine.Frame(frame % drawEvery ? Action() : [] {});
  };
  runHalfSecond(1);
  const FpsValues early = FpsCounter(counter).GetFpsValues();
  EXPECT_NEAR(early.averageFps, 60, 3) << "what the first, unfinished interval drew";
  EXPECT_EQ(early.lowestFPS, early.averageFps);

  for (const int drawEvery : {2, 1, 1}) runHalfSecond(drawEvery);
  const FpsValues values = counter.GetFpsValues();
  // Three half-second readings are complete, 60, 30 and 60, with a mean of 50; the fourth is not
  // in yet. The running mean was lowest after the second: (60 + 30) / 2 = 45.
  EXPECT_NEAR(values.averageFps, 50, 0.01);
  EXPECT_NEAR(values.lowestFPS, 45, 0.01);
  RunSeconds(2);
  EXPECT_EQ(counter.GetFpsValues().averageFps, values.averageFps);
}

}  // namespace
}  // namespace kestrow
