/*
 * Small callbacks for animations: components that answer clip events, and free functions that act
 * on the animator they are given. The listeners in onStep are the only state kept here.
 */
#include "core/util/animation/animation_relays.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"

namespace kestrow {

void AnimationEventHandler::OnStepAnimationEvent(int value) {
  // std::ssize is signed, as `value` is, so the two compare without conversion. With three steps,
  // 0 to 2 fire and 3 is logged.
  if (value < 0 || value >= std::ssize(onStep)) {
    return Log::Warning("[AnimationEventHandler] {} has no step {}.", GetNode().Path(), value);
  }
  onStep[value].Fire();
}

void BodySearchAnimEventController::AnimEvent_OnSearchBody() {
  SoundManager::PlayRandom(WhichSound::BodySearch);
  Helper::Vibrate(VibrationType::Light);
}

void CloseObjectOnExit(Animator& animator) { animator.GetNode().SetActive(false); }

void TriggerResetter(Animator& animator) { animator.ResetTrigger("Hit"); }

}  // namespace kestrow
