/*
 * Holds the tweens in the order they were made and moves the due ones on. Ended tweens stay in the
 * list until Sweep, so indices hold during Advance.
 */
#include "engine/tween/tween_runner.h"

#include "engine/frame/time.h"

namespace kestrow {

void TweenRunner::Advance() {
  // By index and up to the present count: callbacks make tweens, and those begin in the next round.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // Stays valid when a callback makes the list grow, since the list holds pointers.
    TweenState& tween = *tweens_[i];
    const bool due = (tween.clock == TweenClock::PhysicsSteps) == Time::IsInPhysicsStep();
    if (!due || tween.sequence || tween.IsSuspended()) continue;
    try {
      tween.Advance(tween.clock == TweenClock::Unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
      // Killed so that it does not throw again next time; the remaining tweens still advance.
      tween.Kill();
      ReportException("a tween", tween.target.Get());
    }
  }
}

void TweenRunner::Sweep() {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

std::vector<TweenState*> TweenRunner::Select(const std::function<bool(const TweenState&)>& matches) const {
  std::vector<TweenState*> selected;
  for (const auto& tween : tweens_) {
    if (!tween->sequence && tween->IsActive() && matches(*tween)) selected.push_back(tween.get());
  }
  return selected;
}

}  // namespace kestrow
