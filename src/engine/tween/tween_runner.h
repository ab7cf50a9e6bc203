#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/tween/tween_state.h"

namespace kestrow {

/// Owns every tween and advances them oldest first, so of two on one property the newer writes last.
class TweenRunner : public CurrentInstance<TweenRunner> {
 public:
  TweenState& Add(std::unique_ptr<TweenState> tween) { return *tweens_.emplace_back(std::move(tween)); }

  /// Advances those on the frame's clocks; inside a physics step, those on the steps.
  void Advance();
  /// Frees what has ended. Only between frames.
  void Sweep();

  /// Among the running tweens that no sequence has taken over.
  std::vector<TweenState*> Select(const std::function<bool(const TweenState&)>& matches) const;

 private:
  std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace kestrow
