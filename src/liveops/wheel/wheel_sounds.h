#pragma once

#include <deque>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kestrow {

class AudioSource;

/// What a spin sounds like. Each clip is optional: common cues stand in for the intro and the tick.
class WheelSounds final : public Component {
 public:
  AudioClipPtr spinIntroClip, spinLoopClip, tickHitClip;

  void StartSpin();
  void Tick();
  void Land();

 private:
  void OnAttach() override;
  void OnDisable() override { loopFade_.Kill(); }
  Tween FadeLoop(float volume, float seconds);

  Handle<AudioSource> shots_, loop_;
  Tween loopFade_;
  std::deque<double> tickVoiceEndTimes_;
};

}  // namespace kestrow
