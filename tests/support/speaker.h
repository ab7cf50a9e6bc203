#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"

namespace kestrow {

/// A sound device on which every voice sounds until it is stopped.
class Speaker : public AudioOutput {
 public:
  struct Voice {
    AudioClipPtr clip;
    float volume;
    bool loop;
  };

  static Speaker& PlugIn() {
    auto speaker = std::make_unique<Speaker>();
    Speaker& plugged = *speaker;
    Audio::Current().SetOutput(std::move(speaker));
    return plugged;
  }

  /// "NAME@VOLUME" for each voice, oldest first.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> all;
    for (const auto& [id, voice] : voices)
      all.push_back(fmt::format("{}@{}", voice.clip->Name(), voice.volume));
    return all;
  }

  void Prepare(AudioClipPtr) override { ++prepared; }
  void Start(VoiceId id, AudioClipPtr clip, float volume, bool loop) override {
    voices[id] = {clip, volume, loop};
    ++started;
  }
  void SetVolume(VoiceId id, float volume) override { voices.at(id).volume = volume; }
  void Stop(VoiceId id) override { voices.erase(id); }

  std::map<VoiceId, Voice> voices;
  int prepared = 0;
  int started = 0;
};

/// A clip that fails the test if anything asks for its samples.
inline AudioClipPtr UnmadeClip(std::string name, float seconds = 10) {
  return std::make_shared<AudioClip>(name, seconds, [name] {
    ADD_FAILURE() << name << " was synthesised";
    return Pcm();
  });
}

}  // namespace kestrow
