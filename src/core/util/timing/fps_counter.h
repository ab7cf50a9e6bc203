#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/component.h"

namespace kestrow {

struct FpsValues {
  float averageFps = 30;  ///< What is reported before the first sample.
  /// The lowest that the running mean has been, not the lowest sample. Until the first sample it is above
  /// any; `GetFpsValues` never returns it so.
  float lowestFPS = std::numeric_limits<float>::max();
};

/// What a level reports when nothing measured its frame rate: the lowest is the average.
inline FpsValues Unmeasured() {
  FpsValues values;
  values.lowestFPS = values.averageFps;
  return values;
}

/// Measures the frame rate of one level. Logic always runs at 60 Hz, so each sample counts the frames
/// that were really drawn, against real time.
class FpsCounter : public Component {
 public:
  /// The first counter that was created.
  static inline Handle<FpsCounter> Instance;

  /// From the next frame, so that the hitch of loading the level is left out.
  void StartFpsRecording();
  /// Switching it on forgets the samples so far.
  void SetFpsRecording(bool isActive);
  /// Also ends the recording.
  FpsValues GetFpsValues();

 private:
  /// Scaled seconds between samples.
  static constexpr float kUpdateInterval = 0.5f;

  void OnCreate() override;
  void OnUpdate() override;
  void BeginInterval();
  void AddSample(float fps);

  FpsValues values_;
  float accumulatedFps_ = 0;
  int passedFrameCounter_ = 0;
  float timeLeft_ = 0;
  double intervalStart_ = 0;
  std::int64_t drawnBeforeInterval_ = 0;
  bool isRecorderActive_ = false;
};

}  // namespace kestrow
