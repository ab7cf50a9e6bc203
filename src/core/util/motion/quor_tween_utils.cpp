/*
 * Keeps a record beside each tween, found by the tween's key, with one stored value and two
 * pending routines. The setters fill that record, and the routine looks the value up again when
 * its time comes. PunchObject builds on this: it turns the animator off, starts two punches and
 * has the completion callback turn the animator on again.
 */
#include "core/util/motion/quor_tween_utils.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"

namespace kestrow::QuorTweenUtils {
namespace {

struct Callbacks {
  std::any param;
  RoutineHandle complete;
  RoutineHandle start;
};

struct AllTweenRoots {
  Tween rotationTween;
  Tween scaleTween;

  void KillAll() const {
    rotationTween.Kill();
    scaleTween.Kill();
  }
};

// Makes an empty record at the first request. Map references stay valid as other entries are
// added, so Schedule can hold one.
Callbacks& CallbacksOf(const Tween& twe) {
  static std::map<HandleKey, Callbacks> table;
  return table[twe.Key()];
}

AllTweenRoots& PunchOf(const Handle<Node>& node) {
  static std::map<HandleKey, AllTweenRoots> table;
  return table[node.Key()];
}

Tween Schedule(RoutineHandle& pending, Tween twe, ParamAction action, float seconds, Component& host) {
  // Stopping the old routine first leaves at most one pending for each slot.
  pending.Stop();
  // The tween and action are captured by value, as the routine outlives this call.
  pending = host.After(seconds, [twe, action] {
    if (action) action(CallbacksOf(twe).param);
  });
  return twe;
}

void ResumeAnimator(const std::any& param) {
  // The cast throws std::bad_any_cast unless the value is exactly a Handle<Animator>. A null
  // handle passes the cast and is then skipped.
  if (const auto animator = std::any_cast<Handle<Animator>>(param)) animator->SetEnabled(true);
}

}  // namespace

Tween SetCallbackParams(Tween twe, std::any args) {
  CallbacksOf(twe).param = std::move(args);
  return twe;
}

Tween SetCompleteWithParams(Tween twe, ParamAction action, float totalDuration, Component& host) {
  return Schedule(CallbacksOf(twe).complete, twe, std::move(action), totalDuration, host);
}

Tween SetStartWithParams(Tween twe, ParamAction action, float totalDuration, Component& host) {
  return Schedule(CallbacksOf(twe).start, twe, std::move(action), totalDuration, host);
}

void StopQuorTween(Tween twe) {
  CallbacksOf(twe).complete.Stop();
  twe.Kill();
}

void PunchObject(Component& host, Handle<Node> objTra) {
  if (!objTra) return;
  constexpr float kScaleSeconds = 0.75f;
  AllTweenRoots& punch = PunchOf(objTra);
  punch.KillAll();
  const Handle<Animator> animator = objTra->Get<Animator>();
  // A running animator could write over the pose that the punches set.
  if (animator) animator->SetEnabled(false);

  punch.rotationTween =
      tween::PunchRotation(*objTra, kForward * 20.0f, 1, {.vibrato = 5}).SetEase(Ease::OutElastic);
  punch.scaleTween =
      tween::PunchScale(*objTra, Vec3(1.025f), kScaleSeconds, {.vibrato = 2, .elasticity = 0.5f})
          .SetEase(Ease::OutElastic);
  SetCompleteWithParams(SetCallbackParams(punch.scaleTween, animator), ResumeAnimator, kScaleSeconds, host);
}

}  // namespace kestrow::QuorTweenUtils
