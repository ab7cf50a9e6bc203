#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace kestrow::synth {

/// Sound while it is being worked on: kSampleRate values a second, full scale at 1.
using Signal = std::vector<float>;

inline constexpr float kSampleSeconds = 1.0f / kSampleRate;

inline int SampleCount(float seconds) { return RoundToInt(seconds * kSampleRate); }
inline float FromDecibels(float decibels) { return std::exp2(decibels / 6.0206f); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

/// From 0 to 1 over `ramp` seconds. Two that cross keep their power, which hides the seam of a loop.
inline float Ramp(float seconds, float ramp) {
  return seconds >= ramp ? 1 : std::sin(seconds / ramp * kPi / 2);
}

inline float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

inline void Amplify(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

}  // namespace kestrow::synth
