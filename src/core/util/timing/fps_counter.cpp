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

FpsValues FpsCounter::GetFpsValues() {
  SetFpsRecording(false);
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
