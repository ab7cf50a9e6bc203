/*
 * Times the knife's swings and counts its hits. `OnUpdate` only triggers the swing on the
 * suspect's animator; the count moves later, when the clip calls `Hit`. `isReady_` gates both the
 * timer and the loss, and the tools switch it by pausing, resuming and stopping.
 */
#include "minigames/common/arrest/resister_hit_manager.h"

#include "engine/frame/time.h"
#include "engine/scene/node.h"
#include "minigames/common/arrest/arrest_host.h"

namespace kestrow {
namespace {

/// The first swing comes half a unit after the fight starts.
constexpr float kFirstSwingAt = 2.5f;

}  // namespace

void ResisterHitManager::Init(Animator& manAnimator, std::function<void()> onLose,
                              std::function<void()> onHitted) {
  if (settings.hitRedPanel) settings.hitRedPanel->SetActive(false);
  onLose_ = std::move(onLose);
  onHitted_ = std::move(onHitted);
  manAnimator_ = manAnimator;
  // From 2.5 to a period of 3 at 0.02 a frame, the first swing takes about 25 frames, later ones
  // about 150.
  elapsed_ = kFirstSwingAt;
  hitCount_ = 0;
  isReady_ = true;
}

// The fixed step once a frame, whatever the frame's length, as the swing's period is written in frames.
void ResisterHitManager::OnUpdate() {
  if (!isReady_) return;
  elapsed_ += Time::PhysicsStep();
  if (elapsed_ < settings.onCounterHitTotalTime) return;
  elapsed_ = 0;
  if (!manAnimator_) return;
  manAnimator_->ResetTrigger("bicak_sallama");
  manAnimator_->SetTrigger("bicak_salla");
}

void ResisterHitManager::Hit() {
  if (settings.hitRedPanel) settings.hitRedPanel->SetActive(true);
  ++hitCount_;
  if (onHitted_) onHitted_();
  // A total reached while paused loses at the next hit after the timer resumes. Once lost,
  // `isReady_` is false, so further hits return here and the loss is told once.
  if (hitCount_ < settings.totalHitCount || !isReady_) return;
  isReady_ = false;
  if (onLose_) onLose_();
  if (settings.host) return settings.host->OnFightLost();
  hostless_.Begin();
  hostless_.End(false);
}

void ResisterHitManager::PauseCounter() {
  if (manAnimator_) manAnimator_->ResetTrigger("bicak_sallama");
  isReady_ = false;
}

// Rearms the timer whatever stopped it, even a fight that has ended.
void ResisterHitManager::ResumeCounter() {
  elapsed_ = 0;
  isReady_ = true;
}

void ResisterHitManager::StopCounter() {
  isReady_ = false;
  elapsed_ = 0;
}

void ResisterHitManager::OnHide() {
  elapsed_ = 0;
  isReady_ = false;
}

}  // namespace kestrow
