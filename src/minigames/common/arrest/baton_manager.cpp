/*
 * Turns a held finger into blows: a touch starts the drag and the looping swing, whose clip event
 * calls back for each strike. A strike holds the suspect's knife counter, plays his reaction and
 * adds to the count; lifting the finger lets the counter run again. When the count reaches its
 * aim, the fight closes and the host is told.
 */
#include "minigames/common/arrest/baton_manager.h"

#include <fmt/core.h>

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {
namespace {

constexpr int kReactions = 3;
constexpr float kCameraRestsFor = 0.5f;
constexpr float kEffectAbove = 0.2f;

}  // namespace

void BatonManager::Init(Animator& suspect) {
  camCor_.Cancel();
  hitCor_.Cancel();
  camTwe_.Kill();
  suspect.ResetTrigger("bicak_salla");
  sira_ = 0;
  hitCount_ = 0;
  firstTouch_ = true;
  camReady_ = true;
  settings.batonAnimator->GetNode().SetActive(true);
  // Every handle in the list must be set, as each is used here without a check.
  for (const Handle<ParticleEmitter>& effect : settings.hitEffects) effect->GetNode().SetActive(false);
  StartFight(suspect);
}

// A finger already down as the baton is handed over counts as a press, once.
void BatonManager::OnUpdate() {
  if (!ReadsInput()) return;
  if (Pointer::WentDown() || (firstTouch_ && Pointer::IsHeld())) {
    firstTouch_ = false;
    TouchDown();
  } else if (isDown_ && Pointer::IsHeld()) {
    Drag();
  }
  if (isDown_ && Pointer::WentUp()) TouchUp();
}

void BatonManager::TouchDown() {
  BeginDrag(settings.batonAnimator->GetNode(), settings.box, AxesOf(settings.hitCoordinate));
  if (parts.tutorial) parts.tutorial->SetActive(false);
  isDown_ = true;
  settings.batonAnimator->Play("hit", {.from = 0});
  Drag();
}

void BatonManager::TouchUp() {
  isDown_ = false;
  settings.batonAnimator->Play("idle");
  if (initialized_) Resister().ResumeCounter();
}

void BatonManager::OnHit() {
  if (!initialized_) return;
  Resister().PauseCounter();
  // The camera rests 0.5 s after a shake. Swings that loop every 0.46 s therefore shake it on
  // about every second blow.
  if (camReady_) {
    camCor_.Cancel();
    ShakeCamera();
    camReady_ = false;
    camCor_ = Delay(kCameraRestsFor, [self = Handle(this)] {
      if (self) self->camReady_ = true;
    });
  }
  Helper::VibrateSeries(VibrationType::Medium, 0.3f);
  SoundManager::Play(WhichSound::JopAttack);
  SoundManager::PlayRandomSeries(WhichSound::Ugh, 1);
  Suspect().Play(fmt::format("jop{}", sira_), {.from = 0});
  // With fewer effects than reactions, the blows left over simply show none.
  if (sira_ < std::ssize(settings.hitEffects)) {
    ParticleEmitter& effect = *settings.hitEffects[sira_];
    effect.GetNode().SetActive(true).SetPosition(settings.batonAnimator->GetNode().Position() +
                                                 kUp * kEffectAbove);
    effect.Play();
  }
  ++hitCount_;
  // Runs 0, 1, 2, 0 and so on, so a tenth blow plays "jop0" before it subdues.
  sira_ = sira_ >= kReactions - 1 ? 0 : sira_ + 1;
  if (hitCount_ >= settings.hitAim) Subdued();
}

void BatonManager::Subdued() {
  // Cleared first, so that a further strike event counts for nothing. The host hears last, once
  // the baton is hidden and the suspect has settled, because it may act on him at once.
  initialized_ = false;
  Resister().StopCounter();
  settings.batonAnimator->GetNode().SetActive(false);
  if (settings.begsWhenSubdued) StandDown(true);
  FinishArrest();
}

}  // namespace kestrow
