/*
 * Drives the engine by whole frames, turning pointer actions into queued events that the next
 * frame sees, and checks at teardown how many exceptions the frame loop reported.
 */
#include "support/engine_fixture.h"

#include "engine/input/input.h"

namespace kestrow {

EngineFixture::~EngineFixture() {
  // Comes before the count, so that an exception reported while the scenes close is counted too.
  engine.CloseScenes();
  EXPECT_EQ(ReportedExceptionCount() - exceptionsBefore_, expectedExceptions)
      << "exceptions caught by the frame loop";
}

void EngineFixture::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame();
}

void EngineFixture::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

void EngineFixture::Press(Vec2 at) {
  InputQueue::Current().Push({InputEvent::Kind::Down, at});
  RunFrames();
}

void EngineFixture::MoveTo(Vec2 at) {
  InputQueue::Current().Push({InputEvent::Kind::Move, at});
  RunFrames();
}

void EngineFixture::Release() {
  InputQueue::Current().Push({InputEvent::Kind::Up, Pointer::Position()});
  RunFrames();
}

void EngineFixture::Tap(Vec2 at) {
  Press(at);
  Release();
}

}  // namespace kestrow
