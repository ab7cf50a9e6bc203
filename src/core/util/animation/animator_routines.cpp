/*
 * Routines tied to an animator: one waits out a share of the current state and then calls back,
 * the other blends a layer's weight.
 */
#include "core/util/animation/animator_routines.h"

#include "core/util/timing/runners.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"

namespace kestrow {

Routine MHelper::AnimationComplete(Handle<Animator> animator, Action action, float completePercent) {
  const double start = Time::Now(TimeBase::Unscaled);
  co_await While([&animator] { return animator->IsFading(); });
  // With no state to measure, the routine ends without calling back.
  if (animator->CurrentState().empty()) co_return;
  const float passed = Time::Now(TimeBase::Unscaled) - start;
  // Time already spent counts: for a state of 2 s at 0.5, after a fade of 0.3 s, 0.7 s remain.
  co_await GetWait(animator->CurrentLength() * std::min(completePercent, 1.0f) - passed);
  CallIfSet(action);
}

Routine QivUtils::SetLayerWeightTimed(Handle<Animator> animator, int layerIndex, float layerWeight,
                                      float switchTime) {
  // Captured in a plain function, not a coroutine, so the weight is read at the call. From 0.2 to
  // 1, a fraction of 0.5 sets 0.6.
  const Blender blend = [=, from = animator->LayerWeight(layerIndex)](float fraction) {
    animator->SetLayerWeight(layerIndex, glm::mix(from, layerWeight, fraction));
  };
  return RunBlend(switchTime, {}, [blend] { return blend; });
}

}  // namespace kestrow
