#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Plays clips, without a position and regardless of the time scale. It sounds only while it is running.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

  AudioClipPtr clip;
  bool loop = false;

  /// Starts `clip` from its beginning, in place of an earlier Play.
  void Play();
  /// Plays on top of whatever is sounding. `scale` multiplies the source's volume.
  void PlayOneShot(const AudioClipPtr& shot, float scale = 1);
  /// Ends the one-shots too.
  void Stop();
  /// Goes by the engine's clock, so the answer is the same with and without a device.
  bool IsPlaying() const;

  /// In [0, 1]. Volume and muting also change what is already sounding.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetMuted(bool muted);

 private:
  struct Voice {
    VoiceId id;
    float scale;
    double end;  ///< Real time.
    bool oneShot;

    bool IsOver() const;
  };

  void OnCreate() override;
  void OnDisable() override { Stop(); }

  void StartVoice(const AudioClipPtr& sound, float scale, bool oneShot);
  template <class Predicate>
  void StopVoices(Predicate matches);
  float HeardVolume(float scale, bool endless) const;
  void UpdateVolumes() const;

  std::vector<Voice> voices_;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace kestrow
