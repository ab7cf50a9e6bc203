#pragma once

#include "core/util/timing/timer.h"

// Routines that act on every frame for a time. Like all routines they are returned unstarted.
namespace kestrow::QivUtils {

/// When a timed routine starts and whom it tells. Any callback may be empty. Inside `co_await`, pass a
/// named variable: GCC 12 destroys a braced temporary there twice.
struct RunOptions {
  float delayBeforeStart = 0;
  Action onStart;
  Action onUpdate;
  Action onComplete;
};

/// Updates in the frame in which it starts, and completes in the first frame past `runForSeconds`.
Routine RunCoCurrent(float runForSeconds, RunOptions options);

inline Routine RunAfter(float animTime, Action onUpdate, Action onComplete) {
  return RunCoCurrent(animTime, {.onUpdate = std::move(onUpdate), .onComplete = std::move(onComplete)});
}

inline Routine RunAfterComplete(float animTime, Action onComplete) {
  return Timer::RunAfter(animTime, std::move(onComplete));
}

/// Stops the routine, if there is one, and empties the caller's handle.
inline void TryStopRoutine(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }

/// Puts something at a fraction in [0, 1] of its way.
using Blender = std::function<void(float)>;

/// What the moves and fades are built on. `begin` runs when the delay has ended, notes where the way
/// starts and returns the blend, which is called every frame and last with exactly 1.
Routine RunBlend(float seconds, RunOptions options, std::function<Blender()> begin);

}  // namespace kestrow::QivUtils
