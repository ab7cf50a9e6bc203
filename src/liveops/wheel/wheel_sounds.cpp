/*
 * Plays a spin's sounds through two audio sources, one for overlapping one-shots and one for the
 * loop, whose volume can then be faded without touching them. The component's own clips start only
 * if the sound setting is on; SoundManager's cues are called without that test here.
 */
#include "liveops/wheel/wheel_sounds.h"

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr float kSpinIntroVolume = 0.8f;
constexpr float kSpinLoopVolume = 0.4f;
constexpr float kSpinLoopFadeIn = 0.12f;
constexpr float kSpinLoopFadeOut = 0.45f;
constexpr float kTickHitVolume = 0.7f;
constexpr float kTickMinInterval = 0.04f;
constexpr std::size_t kTickMaxConcurrent = 8;

}  // namespace

void WheelSounds::OnAttach() {
  shots_ = GetNode().Add<AudioSource>();
  loop_ = GetNode().Add<AudioSource>();
  loop_->loop = true;
}

void WheelSounds::StartSpin() {
  if (!spinIntroClip) SoundManager::Play(WhichSound::Swipe);
  if (!DataModel::IsSoundOpen) return;
  if (spinIntroClip) shots_->PlayOneShot(spinIntroClip, kSpinIntroVolume);
  if (!spinLoopClip) return;
  loop_->clip = spinLoopClip;
  loop_->SetVolume(0);
  loop_->Play();
  FadeLoop(kSpinLoopVolume, kSpinLoopFadeIn);
}

void WheelSounds::Tick() {
  if (!tickHitClip) return SoundManager::PlaySeries(WhichSound::BarFill, kTickMinInterval);
  // Ended ticks leave first, so the cap counts only those still sounding. With a 0.5 s clip and
  // ticks 0.05 s apart, eight sound by 0.35 s, and the next is heard only once the first has
  // ended.
  std::erase_if(tickVoiceEndTimes_, [](double end) { return end <= Time::Now(); });
  if (!DataModel::IsSoundOpen || tickVoiceEndTimes_.size() >= kTickMaxConcurrent) return;
  shots_->PlayOneShot(tickHitClip, kTickHitVolume);
  tickVoiceEndTimes_.push_back(Time::Now() + tickHitClip->Seconds());
}

void WheelSounds::Land() {
  if (loop_->IsPlaying()) FadeLoop(0, kSpinLoopFadeOut).OnComplete([this] { loop_->Stop(); });
  SoundManager::Play(WhichSound::Success);
}

Tween WheelSounds::FadeLoop(float volume, float seconds) {
  // The old fade goes first, or two would write the volume at once; the new one starts from the
  // volume reached.
  loopFade_.Kill();
  loopFade_ =
      tween::Value(*this, loop_->Volume(), volume, seconds, [this](float now) { loop_->SetVolume(now); });
  return loopFade_;
}

}  // namespace kestrow
