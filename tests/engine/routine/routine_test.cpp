/*
 * Starts routines and delays on probes, steps the engine by frames or seconds, and checks in which
 * frame each wait resumes and what ends or holds up a routine. The small coroutines at the top are
 * the subjects: one records frame numbers, one repeats an action and one waits in real time. Their
 * pointers and captures refer to locals of the tests, so those must outlive the running routine.
 */
#include "engine/routine/delay.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

Routine Nothing() { co_return; }
Routine Pause(float seconds) { co_await Seconds(seconds); }

Routine EveryWait(Frames* frames) {
  frames->push_back(Time::Frame());
  co_await Seconds(0);
  frames->push_back(Time::Frame());
  co_await Until([] { return true; });
  frames->push_back(Time::Frame());
  // Nothing finishes without waiting, yet awaiting it still costs a frame, like the waits of zero
  // length above.
  co_await Nothing();
  frames->push_back(Time::Frame());
  co_await Pause(0.5f);
  frames->push_back(Time::Frame());
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
}

// The wait comes before the action, so the action cannot run while StartRoutine is still returning
// its handle.
Routine Repeat(Action action) {
  for (;;) {
    co_await NextFrame();
    action();
  }
}

Routine AfterReal(float seconds, bool* done) {
  co_await RealSeconds(seconds);
  *done = true;
}

class RoutineTest : public EngineFixture {
 protected:
  Probe& AddHost() { return root.AddChild("Host").Add<Probe>(); }
};

TEST_F(RoutineTest, TheFirstStretchRunsAtOnceAndEveryWaitTakesAFrame) {
  Frames frames;
  const RoutineHandle routine = AddHost().StartRoutine(EveryWait(&frames));
  RunSeconds(1);
  // The first stretch runs in frame 0 and the three empty waits take one frame each. Half a second
  // then lasts 30 frames, from 3 to 33, and EndOfFrame resumes within the same frame.
  EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 33, 33));
  EXPECT_FALSE(routine.IsRunning());
  // Stopping a routine that has already finished must do nothing.
  routine.Stop();
}

TEST_F(RoutineTest, EndsFromInsideItselfHoweverItIsStopped) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& host) { host.StopAllRoutines(); },
      [](Probe& host) { host.GetNode().SetActive(false).SetActive(true); },
      [](Probe& host) { host.GetNode().Destroy(); },
      [](Probe& host) { host.GetNode().DestroyNow(); },
      [](Probe& host) { host.RemoveNow(); },
      [](Probe&) { throw std::runtime_error("oops"); },
  };
  // One of the six endings throws.
  expectedExceptions = 1;
  for (const auto& end : endings) {
    int turns = 0;
    Probe& host = AddHost();
    const RoutineHandle routine = host.StartRoutine(Repeat([&] {
      ++turns;
      end(host);
    }));
    // Three frames would give three turns if the routine outlived its ending. Switching the node
    // off and on again must not revive it either.
    RunFrames(3);
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(RoutineTest, NeedsAnActiveNodeButNotAnEnabledHost) {
  Probe& host = AddHost();
  int calls = 0;
  host.SetEnabled(false);
  host.After(0, [&] { calls += 1; });
  RunFrames();
  host.GetNode().SetActive(false);
  // Asked for on an inactive node, this must not be kept for later: calls would end at 11 instead
  // of 1.
  host.After(0, [&] { calls += 10; });
  host.GetNode().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, OnlyScaledWaitsFollowTheTimeScale) {
  bool scaled = false, real = false, delay = false, unscaledDelay = false, cancelled = false;
  Time::SetScale(0.5f);
  AddHost().After(1, [&] { scaled = true; });
  AddHost().StartRoutine(AfterReal(1, &real));
  Delay(1, [&] { delay = true; });
  Delay(
      1, [&] { unscaledDelay = true; }, TimeBase::Unscaled);
  Delay(1, [&] { cancelled = true; }).Cancel();
  // At half scale this is 1 s of real time but 0.5 s of scaled time; the scaled waits are due only
  // after the second run.
  RunSeconds(1);
  EXPECT_TRUE(real && unscaledDelay && !scaled && !delay);
  RunSeconds(1);
  EXPECT_TRUE(scaled && delay && !cancelled);
}

}  // namespace
}  // namespace kestrow
