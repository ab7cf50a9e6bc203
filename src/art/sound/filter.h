#pragma once

#include "art/sound/signal.h"

namespace kestrow::synth {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  /// The resonance at which the filter has no peak.
  static constexpr float kFlat = 0.707f;

  explicit Filter(float hertz = 1000, float resonance = kFlat) { Tune(hertz, resonance); }

  void Tune(float hertz, float resonance) {
    slope_ = std::tan(kPi * Clamp(hertz * kSampleSeconds, 0.0001f, 0.45f));
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands Step(float sample) {
    const float high = (sample - (damping_ + slope_) * bandState_ - lowState_) * scale_;
    const float band = slope_ * high + bandState_;
    const float low = slope_ * band + lowState_;
    bandState_ = slope_ * high + band;
    lowState_ = slope_ * band + low;
    return {.low = low, .band = band * damping_, .high = high};
  }

 private:
  float slope_ = 0, damping_ = 0, scale_ = 0;
  float bandState_ = 0, lowState_ = 0;
};

}  // namespace kestrow::synth
