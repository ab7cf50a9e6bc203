#include "core/util/timing/fps_counter.h"

#include "engine/frame/time.h"

namespace kestrow {

void FpsCounter::OnCreate() {
  if (!Instance) Instance = this;
}

void FpsCounter::StartFpsRecording() {
  After(0, [this] { SetFpsRecording(true); });
}

void FpsCounter::SetFpsRecording(bool isActive) {
  isRecorderActive_ = isActive;
  if (!isActive) return;
  values_ = {};
  accumulatedFps_ = 0;
  passedFrameCounter_ = 0;
  BeginInterval();
}

// A level that ends within its first interval still reports what it drew. With nothing measured at all, the
// lowest is the average, never the largest float, which no frame rate ever was.
FpsValues FpsCounter::GetFpsValues() {
  if (isRecorderActive_ && passedFrameCounter_ == 0) {
    const double realSeconds = Time::Now(TimeBase::Real) - intervalStart_;
    if (realSeconds > 0) AddSample((Time::DrawnFrames() - drawnBeforeInterval_) / realSeconds);
  }
  SetFpsRecording(false);
  if (passedFrameCounter_ == 0) values_.lowestFPS = values_.averageFps;
  return values_;
}

void FpsCounter::OnUpdate() {
  if (!isRecorderActive_) return;
  timeLeft_ -= Time::Delta();
  const double realSeconds = Time::Now(TimeBase::Real) - intervalStart_;
  if (timeLeft_ > kTimeTolerance || realSeconds <= 0) return;
  AddSample((Time::DrawnFrames() - drawnBeforeInterval_) / realSeconds);
  BeginInterval();
}

void FpsCounter::BeginInterval() {
  timeLeft_ = kUpdateInterval;
  intervalStart_ = Time::Now(TimeBase::Real);
  drawnBeforeInterval_ = Time::DrawnFrames();
}

void FpsCounter::AddSample(float fps) {
  accumulatedFps_ += fps;
  values_.averageFps = accumulatedFps_ / ++passedFrameCounter_;
  values_.lowestFPS = std::min(values_.lowestFPS, values_.averageFps);
}

}  // namespace kestrow
