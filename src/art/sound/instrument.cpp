/*
 * Renders one note of a layer as samples. PlayNote first works out a pitch for every sample, sums
 * the base wave and its overtones along that line, then passes the result through speech, filters,
 * saturation and envelope, each changing the same buffer in place. Contours are stretched over the
 * note's whole length, whatever that is. The random source is shared by the steps, so their order
 * affects the result for a given seed.
 */
#include "art/sound/instrument.h"

#include "art/sound/oscillator.h"
#include "art/sound/speech.h"

namespace kestrow::synth {
namespace {

/// Pitches and filters move too slowly to be worth working out for every sample.
constexpr std::size_t kSamplesPerTuning = 16;

float FractionAt(std::size_t sample, const Signal& signal) {
  return static_cast<float>(sample) / signal.size();
}

float ValueAt(const Contour& contour, float fraction) {
  // With three points, a fraction of 0.75 gives place 1.5, halfway between the second and third.
  // The contour needs at least one point; a single point is held throughout.
  const float place = fraction * (contour.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(contour[before], contour[std::min(before + 1, contour.size() - 1)], place - before);
}

/// The ear hears frequencies by ratio, so they glide by ratio.
Signal Glide(Contour hertz, std::size_t samples) {
  // Points must be above zero for the logarithm. Halfway from 100 to 400 the glide is at 200, not
  // 250.
  for (float& point : hertz) point = std::log2(point);
  Signal glide(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    glide[i] = i % kSamplesPerTuning ? glide[i - 1] : std::exp2(ValueAt(hertz, FractionAt(i, glide)));
  }
  return glide;
}

float Swing(Wobble wobble, std::size_t sample) {
  return wobble.depth == 0 ? 0 : wobble.depth * std::cos(2 * kPi * wobble.hertz * sample * kSampleSeconds);
}

Signal PitchLine(const Layer& layer, float scale, std::size_t samples, RandomSource& random) {
  Signal line = Glide(layer.pitch, samples);
  float stray = 0;
  float bend = 1;
  for (std::size_t i = 0; i < samples; ++i) {
    if (i % kSamplesPerTuning == 0) {
      // Each step keeps 0.9 of the last, so the stray wanders but stays within 7.5 semitones times
      // `rasp`. The draw happens even when `rasp` is 0.
      stray = 0.9f * stray + random.Range(-0.75f, 0.75f) * layer.rasp;
      bend = FromSemitones(Swing(layer.vibrato, i) + stray);
    }
    line[i] *= scale * bend;
  }
  return line;
}

float DecayPerSample(float decibels, const Signal& signal) { return FromDecibels(-decibels / signal.size()); }

void AddWave(Signal& signal, Wave wave, const Signal& pitch, Overtone overtone, RandomSource& random) {
  constexpr float kHighestHertz = 16000;
  Oscillator oscillator(wave, random);
  const float decay = DecayPerSample(overtone.decay, signal);
  for (std::size_t i = 0; i < signal.size(); ++i, overtone.gain *= decay) {
    const float hertz = pitch[i] * overtone.ratio;
    // A partial at 16 kHz or above is left out and its oscillator waits, while its gain goes on
    // decaying: a ratio of 3 is silent over a pitch of 6000.
    if (hertz < kHighestHertz) signal[i] += oscillator.Next(hertz) * overtone.gain;
  }
}

void Sweep(Signal& signal, const Contour& hertz, float detune, float resonance, float Filter::Bands::*keep) {
  if (hertz.empty()) return;
  const Signal line = Glide(hertz, signal.size());
  Filter filter;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kSamplesPerTuning == 0) filter.Tune(line[i] * detune, resonance);
    signal[i] = filter.Step(signal[i]).*keep;
  }
}

void ApplyFilters(Signal& signal, const Layer& layer, float detune) {
  Sweep(signal, layer.bandpass, detune, layer.resonance, &Filter::Bands::band);
  // The layer's resonance goes to the band-pass if there is one, otherwise to the low-pass, so it
  // is not applied twice.
  Sweep(signal, layer.lowpass, detune, layer.bandpass.empty() ? layer.resonance : Filter::kFlat,
        &Filter::Bands::low);
  Sweep(signal, layer.highpass, detune, Filter::kFlat, &Filter::Bands::high);
}

void Normalise(Signal& signal) {
  if (const float peak = Peak(signal); peak > 0) Amplify(signal, 1 / peak);
}

void Saturate(Signal& signal, float drive) {
  // Levelling first makes `drive` mean the same however many overtones were summed. At a drive of
  // 2, a peak of 1 becomes 0.96 and a sample of 0.1 becomes 0.2.
  Normalise(signal);
  for (float& sample : signal) sample = std::tanh(sample * drive);
}

void ApplyEnvelope(Signal& signal, const Layer& layer) {
  const float decay = DecayPerSample(layer.decay, signal);
  float level = 1;
  for (std::size_t i = 0; i < signal.size(); ++i, level *= decay) {
    const float ends = Ramp(i * kSampleSeconds, layer.attack) *
                       Ramp((signal.size() - 1 - i) * kSampleSeconds, layer.release);
    // Swings between 1 and 1 - depth, starting at 1, so tremolo only ever lowers the level for
    // depths from 0 to 1.
    const float tremolo = 1 + (Swing(layer.tremolo, i) - layer.tremolo.depth) / 2;
    signal[i] *= level * ends * tremolo * ValueAt(layer.swell, FractionAt(i, signal));
  }
}

}  // namespace

Signal PlayNote(const Layer& layer, const Note& note, float detune, RandomSource& random) {
  Signal signal(SampleCount(note.length));
  const Signal pitch = PitchLine(layer, note.pitch * detune, signal.size(), random);
  AddWave(signal, layer.wave, pitch, {}, random);
  for (const Overtone& overtone : layer.overtones) AddWave(signal, layer.wave, pitch, overtone, random);
  if (!layer.say.empty()) Pronounce(signal, layer.say, layer.mouth, random);
  ApplyFilters(signal, layer, detune);
  if (layer.drive > 0) Saturate(signal, layer.drive);
  // Follows the saturation, which would otherwise flatten the fades; the peak is then restored to
  // 1, unless the note is silent.
  ApplyEnvelope(signal, layer);
  Normalise(signal);
  return signal;
}

}  // namespace kestrow::synth
