/*
 * Renders every layer's notes into one mix of fixed length, then masters it. All layers draw in
 * turn from one random source, so another repeat in one layer changes the draws of those after it.
 */
#include "art/sound/synthesiser.h"

#include "art/sound/instrument.h"
#include "art/sound/mastering.h"

namespace kestrow::synth {
namespace {

void MixIn(Signal& mix, const Signal& note, float at, float gain, bool wrap) {
  std::size_t place = SampleCount(at);
  for (const float sample : note) {
    if (place >= mix.size() && !wrap) return;
    // When wrapping, a tail runs on from the start: in a mix of 100 samples, place 103 lands on 3.
    mix[place++ % mix.size()] += sample * gain;
  }
}

void PlayLayer(Signal& mix, const Layer& layer, bool wrap, RandomSource& random) {
  for (int round = 0; round < layer.repeat; ++round) {
    const float start = (round + layer.scatter * random.Value()) * layer.every;
    const float detune = FromSemitones(layer.scatter * random.Range(-8.0f, 8.0f));
    // With a fade of 6, the third round is 12 dB down, about a quarter of the gain.
    const float gain = layer.gain * FromDecibels(-layer.fade * round);
    for (const Note& note : layer.notes) {
      MixIn(mix, PlayNote(layer, note, detune, random), start + note.at, gain, wrap);
    }
  }
}

}  // namespace

Pcm Synthesise(const Recipe& recipe) {
  Signal mix(SampleCount(recipe.seconds));
  RandomSource random(mix.size());  // Sounds of different lengths get different noise.
  for (const Layer& layer : recipe.layers) PlayLayer(mix, layer, recipe.loop, random);
  return Master(std::move(mix), recipe);
}

}  // namespace kestrow::synth
