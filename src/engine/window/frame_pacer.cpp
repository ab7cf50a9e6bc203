/*
 * Counts the logic frames due by a clock and moves the deadline on by whole frames, so that
 * fractions of a frame carry over.
 */
#include "engine/window/frame_pacer.h"

#include "engine/frame/time.h"
#include "engine/math/scalar.h"

namespace kestrow {

FramePacer::Turn FramePacer::Take(double now) {
  // A frame is due at the deadline itself: 2.5 frames past it, floor(2.5) + 1 = 3 are due.
  const int due = std::max(0, FloorToInt((now - nextFrameAt_) / kFrameSeconds) + 1);
  const int frames = std::min(due, kMostFramesAtOnce);
  // Moves past the skipped frames too, so they are not owed later: of 7 due, 5 run and 2 are
  // reported as skipped time.
  nextFrameAt_ += due * double{kFrameSeconds};
  return {frames, (due - frames) * double{kFrameSeconds}};
}

double FramePacer::SecondsToNextFrame(double now) const { return std::max(0.0, nextFrameAt_ - now); }

}  // namespace kestrow
