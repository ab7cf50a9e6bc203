#pragma once

namespace kestrow {

/// Keeps logic at 60 Hz against a clock, whatever the display does. Times are seconds on any steady clock.
class FramePacer {
 public:
  /// A machine too slow for this many logic frames to a drawn one runs slow instead of falling behind.
  static constexpr int kMostFramesAtOnce = 5;

  struct Turn {
    int frames = 0;
    double secondsSkipped = 0;
  };

  explicit FramePacer(double now) : nextFrameAt_(now) {}

  /// Takes the logic frames that are due.
  Turn Take(double now);
  /// How long to sleep before the next is.
  double SecondsToNextFrame(double now) const;

 private:
  double nextFrameAt_;
};

}  // namespace kestrow
