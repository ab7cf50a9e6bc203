/*
 * Keeps a list of voices timed by the real clock and passes orders on to the device, if there is
 * one. Starting, stopping and volume changes all work through that list, whose ids address the
 * device's voices. A finished voice may linger in it until the next start clears it out.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/frame/time.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace kestrow {

bool AudioSource::Voice::IsOver() const { return Time::Now(TimeBase::Real) >= end; }

void AudioSource::OnCreate() {
  if (clip && Audio::Output()) Audio::Output()->Prepare(clip);
  Audio::Current().suspensionChanged_.Add(*this, &AudioSource::UpdateVolumes);
}

template <class Predicate>
void AudioSource::StopVoices(Predicate matches) {
  // The orders go out before the erasing, which loses the ids.
  for (const Voice& voice : voices_) {
    if (matches(voice) && Audio::Output()) Audio::Output()->Stop(voice.id);
  }
  std::erase_if(voices_, matches);
}

void AudioSource::Play() {
  StopVoices([](const Voice& voice) { return !voice.oneShot; });
  StartVoice(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float scale) { StartVoice(shot, scale, true); }

void AudioSource::Stop() {
  StopVoices([](const Voice&) { return true; });
}

bool AudioSource::IsPlaying() const { return !std::ranges::all_of(voices_, &Voice::IsOver); }

void AudioSource::StartVoice(const AudioClipPtr& sound, float scale, bool oneShot) {
  if (!sound || !IsRunning()) return;
  std::erase_if(voices_, std::mem_fn(&Voice::IsOver));
  const bool endless = loop && !oneShot;
  // An infinite end keeps a loop from ever being over, and later tells UpdateVolumes that it is
  // one, whatever `loop` has become since.
  const double seconds = endless ? std::numeric_limits<double>::infinity() : sound->Seconds();
  const VoiceId id = Audio::Current().Start(sound, HeardVolume(scale, endless), endless);
  voices_.push_back(
      {.id = id, .scale = scale, .end = Time::Now(TimeBase::Real) + seconds, .oneShot = oneShot});
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  UpdateVolumes();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  UpdateVolumes();
}

float AudioSource::HeardVolume(float scale, bool endless) const {
  // Suspension silences only endless voices. The product is clamped, so a volume of 0.5 at a scale
  // of 3 gives 1.
  return muted_ || (endless && GetNode().IsSuspended()) ? 0 : Clamp01(volume_ * scale);
}

void AudioSource::UpdateVolumes() const {
  if (!Audio::Output()) return;
  for (const Voice& voice : voices_) {
    Audio::Output()->SetVolume(voice.id, HeardVolume(voice.scale, std::isinf(voice.end)));
  }
}

}  // namespace kestrow
