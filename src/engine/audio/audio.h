#pragma once

#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/current.h"
#include "engine/base/event.h"

namespace kestrow {

/// Connects the scenes' AudioSources with a device, if there is one. Without it the game runs just the
/// same, silently, and no clip's samples are ever made.
class Audio : public CurrentInstance<Audio> {
 public:
  /// `Audio::Current().SetOutput(OpenSoundDevice())`, before the first scene loads. Null is silence.
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

  /// Fires for every clip that starts, with its volume, whether or not there is a device to hear it on.
  Event<const AudioClip&, float> played;

  /// Called in every frame. Loops are silent for as long as a system overlay has stopped their scene.
  void SetGameSuspended(bool isSuspended) {
    if (std::exchange(isGameSuspended_, isSuspended) != isSuspended) suspensionChanged_.Fire();
  }

 private:
  friend class AudioSource;

  VoiceId Start(const AudioClipPtr& clip, float volume, bool loop) {
    const VoiceId voice = ++lastVoice_;
    if (output_) output_->Start(voice, clip, volume, loop);
    played.Fire(*clip, volume);
    return voice;
  }

  static AudioOutput* Output() { return Current().output_.get(); }

  std::unique_ptr<AudioOutput> output_;
  VoiceId lastVoice_ = 0;
  bool isGameSuspended_ = false;
  Event<> suspensionChanged_;
};

}  // namespace kestrow
