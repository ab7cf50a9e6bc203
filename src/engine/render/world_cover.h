#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Goes on opaque UI that fills the screen. While one runs, no camera is drawn.
class WorldCover final : public Component {
 public:
  static bool AnyRuns() { return running_ > 0; }

 private:
  void OnEnable() override { ++running_; }
  void OnDisable() override { --running_; }

  static inline int running_ = 0;
};

}  // namespace kestrow
