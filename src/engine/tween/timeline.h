#pragma once

#include <vector>

#include "engine/tween/tween_state.h"

namespace kestrow {

/// What a Sequence refers to: a tween whose progress plays other tweens. Engine-private.
class Timeline : public TweenState {
 public:
  explicit Timeline(const Object& target);

  void Adopt(double atSeconds, TweenState& tween);

  double lastAppendedAt = 0;

 private:
  struct Slot {
    double at;
    Handle<TweenState> tween;
  };

  void ShowProgress(float progress) override;
  void Restart() override { RewindSlots(-1); }
  void RewindSlots(double time);

  std::vector<Slot> slots_;  ///< By start time, then in the order given.
  double time_ = -1;
};

}  // namespace kestrow
