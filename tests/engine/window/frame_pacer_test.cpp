/*
 * Feeds FramePacer::Take made-up clock readings in seconds and checks how many frames it hands
 * out, at a steady refresh and after a stall.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 60, 144}) {
    FramePacer pacer(100);
    int frames = 0;
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh)
      frames += pacer.Take(100 + 1.0 * refresh / hertz).frames;
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacer, CatchesUpOnlySoFarAfterAStall) {
  FramePacer pacer(0);
  const FramePacer::Turn turn = pacer.Take(2.005);
  EXPECT_EQ(turn.frames, FramePacer::kMostFramesAtOnce);
  EXPECT_NEAR(turn.secondsSkipped, 1.93, 0.02);
  // The skipped time is not owed, so a millisecond later no frame is due.
  EXPECT_EQ(pacer.Take(2.006).frames, 0);
  EXPECT_GT(pacer.SecondsToNextFrame(2.006), 0);
}

}  // namespace
}  // namespace kestrow
