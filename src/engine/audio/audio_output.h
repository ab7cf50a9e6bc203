#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace kestrow {

/// Names one playing of a clip. Never reused, so a voice that has ended can be addressed harmlessly.
using VoiceId = std::uint64_t;

/// Where sound goes. Orders only travel outwards: nothing that a device does can change the game.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// The clip will be wanted soon; its samples may be made in the background.
  virtual void Prepare(AudioClipPtr clip) = 0;
  /// Volumes are in [0, 1].
  virtual void Start(VoiceId voice, AudioClipPtr clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

/// The machine's default sound device. Without one this logs why and gives null.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace kestrow
