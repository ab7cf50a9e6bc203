#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Counts the minutes played, in scaled time, and reports each one. It outlives its scene.
class ActivePlayTimeCounter final : public Component {
  void OnCreate() override;
  void OnUpdate() override;

  float secCounter_ = 0;
};

/// A countdown's length for a scene to keep. It does no counting; `CountdownManager` does.
class DunsoCountdownManager final : public Component {
 public:
  float timerHours = 0;
};

}  // namespace kestrow
