/*
 * Makes a buzz speak by filtering it through a mouth that follows the syllables. Each letter picks
 * a row of the table, and Pronounce shares out the buzz among the letters by their relative
 * lengths. At every sample a single Mouth moves a little towards the current letter and then
 * filters, so its shape and filter state carry over from letter to letter.
 */
#include "art/sound/speech.h"

#include <array>

#include "art/sound/filter.h"

namespace kestrow::synth {
namespace {

struct Phoneme {
  char letter;
  Vec3 formants;  ///< Hertz.
  // How much of the buzz, and below it of the noise, reaches the resonances: `s` is breath alone,
  // `m` voice alone.
  float voice;
  float breath;
  float length;  ///< Against a vowel's.
};

// clang-format off
const std::array<Phoneme, 19> kPhonemes{{
    {'a', {760, 1200, 2500}, 1,     0.04f, 1},
    {'e', {520, 1850, 2550}, 0.9f,  0.03f, 1},
    {'i', {310, 2250, 2950}, 0.7f,  0.02f, 1},
    {'o', {500, 860, 2450},  0.9f,  0.03f, 1},
    {'u', {330, 780, 2300},  0.7f,  0.02f, 1},
    {'@', {600, 1250, 2450}, 0.9f,  0.05f, 1},
    {'b', {220, 800, 2200},  0.05f, 0,     0.5f},
    {'d', {220, 1700, 2650}, 0.05f, 0,     0.5f},
    {'g', {240, 1900, 2300}, 0.05f, 0.02f, 0.5f},
    {'h', {650, 1350, 2500}, 0,     0.45f, 0.6f},
    {'k', {400, 1900, 2700}, 0,     0.25f, 0.4f},
    {'l', {360, 1050, 2750}, 0.5f,  0,     0.5f},
    {'m', {250, 950, 2200},  0.3f,  0,     0.7f},
    {'n', {250, 1500, 2600}, 0.3f,  0,     0.7f},
    {'r', {420, 1150, 1550}, 0.6f,  0.03f, 0.5f},
    {'s', {900, 4500, 6200}, 0,     0.2f,  0.7f},
    {'w', {300, 620, 2200},  0.4f,  0,     0.6f},
    {'y', {280, 2250, 3000}, 0.4f,  0,     0.5f},
    {' ', {500, 1400, 2500}, 0,     0,     0.7f},
}};
// clang-format on

const Phoneme* Find(char letter) {
  const auto found = std::ranges::find(kPhonemes, letter, &Phoneme::letter);
  return found == kPhonemes.end() ? nullptr : &*found;
}

/// Three resonances that glide from one phoneme to the next, as lips and tongue do.
class Mouth {
 public:
  Mouth(const Phoneme& first, float size) : shape_(first), size_(size) {}

  void MoveTowards(const Phoneme& target) {
    // Each sample closes this fraction of the remaining gap, so the formants cover about 63% of
    // the way in 22 ms. Voice and breath need only 9 ms for that.
    constexpr float kTongue = kSampleSeconds / 0.022f;
    constexpr float kLungs = kSampleSeconds / 0.009f;
    shape_.formants = Lerp(shape_.formants, target.formants, kTongue);
    shape_.voice = Lerp(shape_.voice, target.voice, kLungs);
    shape_.breath = Lerp(shape_.breath, target.breath, kLungs);
  }

  float Shape(float buzz, float noise) {
    constexpr std::array kResonance{6.0f, 10.0f, 14.0f};
    constexpr std::array kGain{1.0f, -1.0f, 0.7f};  // Neighbours are opposed so that no gap opens between.
    const float source = buzz * shape_.voice + noise * shape_.breath;
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
      // Retuned at every sample, as the formants keep moving. At size 1.2 the first formant of `a`
      // goes from 760 to 912 Hz.
      formants_[i].Tune(shape_.formants[i] * size_, kResonance[i]);
      sum += formants_[i].Step(source).band * kGain[i];
    }
    return sum;
  }

 private:
  Phoneme shape_;
  float size_;
  std::array<Filter, 3> formants_;
};

}  // namespace

// A null pointer from Find counts as false. Empty text gives true.
bool IsPronounceable(std::string_view syllables) { return std::ranges::all_of(syllables, Find); }

// Needs at least one letter, and only letters that IsPronounceable accepts: neither front() nor
// the results of Find are checked.
void Pronounce(Signal& buzz, std::string_view syllables, float mouth, RandomSource& random) {
  float total = 0;
  for (const char letter : syllables) total += Find(letter)->length;

  Mouth speaker(*Find(syllables.front()), mouth);
  float spoken = 0;
  std::size_t i = 0;
  for (const char letter : syllables) {
    const Phoneme& phoneme = *Find(letter);
    spoken += phoneme.length;
    // `i` runs on across letters, each ending at its share of the total. In "ma" the lengths are
    // 0.7 and 1, so `m` ends about 41% of the way in.
    for (; i < buzz.size() && i < spoken / total * buzz.size(); ++i) {
      speaker.MoveTowards(phoneme);
      buzz[i] = speaker.Shape(buzz[i], random.Range(-1.0f, 1.0f));
    }
  }
}

}  // namespace kestrow::synth
