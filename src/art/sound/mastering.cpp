#include "art/sound/mastering.h"

#include <limits>

namespace kestrow::synth {
namespace {

void CutBelow(Signal& signal, float hertz) {
  Filter filter(hertz);
  for (float& sample : signal) sample = filter.Step(sample).high;
}

/// An echo between two walls, duller at each bounce.
void AddEchoes(Signal& room, const Signal& dry, std::size_t delay) {
  Signal line(dry.size());
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    const float echo = i < delay ? 0 : line[i - delay];
    dulled = Lerp(dulled, echo, 0.55f);
    line[i] = dry[i] + 0.74f * dulled;
    room[i] += echo;
  }
}

/// Smears separate echoes into a wash without colouring them.
void Diffuse(Signal& room, std::size_t delay) {
  Signal line(room.size());
  for (std::size_t i = 0; i < room.size(); ++i) {
    const float earlier = i < delay ? 0 : line[i - delay];
    line[i] = room[i] + 0.6f * earlier;
    room[i] = earlier - 0.6f * line[i];
  }
}

void AddRoom(Signal& signal, float amount) {
  Signal room(signal.size());
  // Primes, so that the echoes never line up into a note.
  for (const int delay : {1097, 1291, 1531, 1783}) AddEchoes(room, signal, delay);
  for (const int delay : {241, 83}) Diffuse(room, delay);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += room[i] * amount / 3;
}

void Polish(Signal& signal, float room) {
  if (room > 0) AddRoom(signal, room);
  CutBelow(signal, 40);
}

void FinishOneShot(Signal& signal, float room) {
  Polish(signal, room);
  const float fadeOut = std::min(0.15f, signal.size() * kSampleSeconds / 5);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float left = (signal.size() - 1 - i) * kSampleSeconds;
    signal[i] *= SmoothStep(0, 0.002f, i * kSampleSeconds) * SmoothStep(0, fadeOut, left);
  }
}

/// The second of two laps is kept, since it starts with the echoes of its own end. It is then turned by a
/// few samples to begin where the wave crosses zero.
void FinishLoop(Signal& signal, float room) {
  Signal laps = signal;
  laps.insert(laps.end(), signal.begin(), signal.end());
  Polish(laps, room);
  signal.assign(laps.begin() + signal.size(), laps.end());
  const auto lastMoment = signal.end() - signal.size() / 100;
  const auto quietest = std::ranges::min_element(lastMoment, signal.end(), {}, [](float s) { return s * s; });
  std::ranges::rotate(signal, quietest);
}

}  // namespace

float Loudness(const Signal& signal) {
  Signal heard = signal;
  CutBelow(heard, 150);
  const std::size_t window = SampleCount(0.1f);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

Pcm Master(Signal mix, const Recipe& recipe) {
  recipe.loop ? FinishLoop(mix, recipe.room) : FinishOneShot(mix, recipe.room);
  if (const float peak = Peak(mix); peak > 0) {
    Amplify(mix, std::min(FromDecibels(kTargetLoudness) / Loudness(mix), FromDecibels(kCeiling) / peak));
  }
  Pcm samples;
  samples.reserve(mix.size());
  for (const float sample : mix)
    samples.push_back(RoundToInt(sample * std::numeric_limits<std::int16_t>::max()));
  return samples;
}

}  // namespace kestrow::synth
