#pragma once

#include "art/sound/recipe.h"
#include "engine/math/random.h"

namespace kestrow::synth {

/// A wave between -1 and 1 whose pitch may change at every sample.
class Oscillator {
 public:
  Oscillator(Wave wave, RandomSource& random) : wave_(wave), random_(random) {}

  float Next(float hertz) {
    const float step = hertz * kSampleSeconds;
    phase_ = Wrap(phase_ + step);
    switch (wave_) {
      case Wave::Sine: return std::sin(2 * kPi * phase_);
      case Wave::Triangle: return 4 * std::abs(Wrap(phase_ + 0.75f) - 0.5f) - 1;
      case Wave::Square: return Saw(phase_, step) - Saw(Wrap(phase_ + 0.5f), step);
      case Wave::Saw: return Saw(phase_, step);
      case Wave::Noise: return random_.Range(-1.0f, 1.0f);
    }
    return 0;
  }

 private:
  static float Wrap(float phase) { return phase - static_cast<int>(phase); }

  /// The samples on both sides of the jump are rounded off; a sharp jump folds back as stray tones.
  static float Saw(float phase, float step) {
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  }

  Wave wave_;
  RandomSource& random_;
  float phase_ = 0;
};

}  // namespace kestrow::synth
