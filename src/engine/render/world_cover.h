#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Goes on opaque UI that fills the screen. While one runs, no camera is drawn to be seen.
class WorldCover final : public Component {
 public:
  /// A cover that `warms` stays up for a while after a scene is loaded beneath it, as the splash does: while
  /// only such covers run, the world is drawn out of sight, so that what it costs to draw the first time is
  /// spent before it shows.
  explicit WorldCover(bool warms = false) : warms_(warms) {}

  static bool AnyRuns() { return running_ > 0; }
  static bool OnlyWarmingRun() { return running_ > 0 && warming_ == running_; }

 private:
  void OnEnable() override {
    ++running_;
    warming_ += warms_;
  }
  void OnDisable() override {
    --running_;
    warming_ -= warms_;
  }

  bool warms_;
  static inline int running_ = 0;
  static inline int warming_ = 0;
};

}  // namespace kestrow
