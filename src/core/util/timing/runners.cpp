/*
 * Drives timed routines frame by frame, with the plain timed run built as a blend that moves
 * nothing.
 */
#include "core/util/timing/runners.h"

#include "engine/frame/time.h"
#include "engine/math/scalar.h"

namespace kestrow::QivUtils {

Routine RunCoCurrent(float runForSeconds, RunOptions options) {
  return RunBlend(runForSeconds, std::move(options), [] { return [](float) {}; });
}

Routine RunBlend(float seconds, RunOptions options, std::function<Blender()> begin) {
  // Even a wait of zero is skipped, so that the first blend falls in the starting frame.
  if (options.delayBeforeStart != 0) co_await Seconds(options.delayBeforeStart);
  const Blender blend = begin();
  CallIfSet(options.onStart);
  for (float elapsed = 0; elapsed <= seconds;) {
    blend(InverseLerp(0, seconds, elapsed));
    CallIfSet(options.onUpdate);
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // The loop seldom lands on the end: 0.5 seconds in frames of 0.2 blends at 0, 0.4 and 0.8, then
  // 1 here.
  blend(1);
  CallIfSet(options.onComplete);
}

}  // namespace kestrow::QivUtils
