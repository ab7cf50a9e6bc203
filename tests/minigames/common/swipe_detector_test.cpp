/*
 * Checks the rule that turns a stroke into a direction, then the detector that applies it to
 * simulated touches. A stroke is judged once, either at its release or when its wait runs out
 * under a finger still down, whichever comes first.
 */
#include "minigames/common/input/swipe_detector.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Up is positive y, and a tie such as {50, 50} goes to the vertical. 50 units in 1 s fall short of
// a force of 100; in no time at all even 1 unit is fast enough, but no movement still has no
// direction.
TEST(SwipeDirection, GoesByTheLongerSideAndMustBeFastEnough) {
  EXPECT_EQ(DirectionOfSwipe({-50, 40}, 0.1f, 100), SwiperDir::left);
  EXPECT_EQ(DirectionOfSwipe({50, 50}, 0.1f, 100), SwiperDir::up);
  EXPECT_EQ(DirectionOfSwipe({10, -50}, 0.1f, 100), SwiperDir::down);
  EXPECT_EQ(DirectionOfSwipe({50, 0}, 1, 100), std::nullopt);
  EXPECT_EQ(DirectionOfSwipe({1, 0}, 0, 100), SwiperDir::right);
  EXPECT_EQ(DirectionOfSwipe({0, 0}, 0, 100), std::nullopt);
}

class SwipeDetectorTest : public EngineFixture {
 protected:
  SwipeDetector& Detector(const SwipeSettings& settings) {
    auto& detector = root.Add<SwipeDetector>(settings);
    detector.SetIsActive(true);
    detector.swiped.Add([this](SwiperDir dir) { swipes.push_back(dir); });
    return detector;
  }

  std::vector<SwiperDir> swipes;
};

TEST_F(SwipeDetectorTest, DefaultsLetAnyStrokeThroughAtItsRelease) {
  EXPECT_EQ(SwipeSettings{}.throwForce, 5);
  Detector({.waitTime = 1});
  Press({500, 900});
  MoveTo({500, 1300});
  RunSeconds(0.2f);
  EXPECT_THAT(swipes, IsEmpty());
  Release();
  EXPECT_THAT(swipes, ElementsAre(SwiperDir::up));
}

TEST_F(SwipeDetectorTest, AHeldStrokeIsJudgedOnceItsWaitIsOverAndOnlyOnce) {
  Detector({.throwForce = 120, .waitTime = 0.22f});
  Press({500, 900});
  MoveTo({200, 900});
  RunSeconds(0.3f);
  EXPECT_THAT(swipes, ElementsAre(SwiperDir::left));
  Release();
  RunFrames(2);
  EXPECT_THAT(swipes, ElementsAre(SwiperDir::left));
}

TEST_F(SwipeDetectorTest, ASlowStrokeOrAnIdleDetectorGivesNothing) {
  SwipeDetector& detector = Detector({.throwForce = 120, .waitTime = 5});
  // 40 units over 1 s stay under 120, and the wait of 5 s leaves the judging to the release. The
  // second stroke is fast, so only the idle detector can account for its silence.
  Press({500, 900});
  MoveTo({540, 900});
  RunSeconds(1);
  Release();
  detector.SetIsActive(false);
  Press({500, 900});
  MoveTo({900, 900});
  Release();
  EXPECT_THAT(swipes, IsEmpty());
}

}  // namespace
}  // namespace kestrow
