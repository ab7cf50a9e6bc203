/*
 * Checks the synthesiser from recipe text to finished samples. Small recipes go through Make, and
 * their pitch is judged by counting cycles; the whole sound library is loaded and measured for
 * level, clean ends and likeness between sounds. The last test stages the sound manager against a
 * fake speaker and looks at what it plays and prepares.
 */
#include "art/sound/mastering.h"
#include "art/sound/notes.h"
#include "art/sound/recipe_reader.h"
#include "art/sound/sound_library.h"
#include "art/sound/synthesiser.h"
#include "support/game/platform_fixture.h"
#include "support/speaker.h"

namespace kestrow::synth {
namespace {

// Scales 16-bit samples to the range from -1 to just under 1, so that levels can be compared with
// decibel values.
Signal ToSignal(const Pcm& samples) {
  Signal signal(samples.begin(), samples.end());
  Amplify(signal, 1.0f / 32768);
  return signal;
}

// Wraps one layer in a recipe of exactly one second, so that a count of cycles is also a frequency
// in hertz. The flute's pitch of 440 applies unless the layer gives its own.
Pcm Make(const std::string& layer) {
  const Record instruments = Record::Parse(R"({"flute": {"pitch": 440, "decay": 3}})", "instruments");
  return Synthesise(
      ReadRecipe(Record::Parse(R"({"seconds": 1, "layers": [)" + layer + "]}", "test"), instruments));
}

// Counts rising passes through zero, one for each period of a simple wave.
int CountCycles(const Pcm& samples) {
  int cycles = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return cycles;
}

/// Near 1 for two sounds that start with the same wave, whatever their volumes.
float Likeness(const Signal& a, const Signal& b) {
  // A normalised correlation over the first quarter of a second at most, taking every third sample
  // to save time. Dividing by both signals' own energy cancels their volumes, and the absolute
  // value makes an inverted copy count as a copy too.
  double shared = 0, ownA = 0, ownB = 0;
  for (std::size_t i = 0; i < std::min({a.size(), b.size(), std::size_t{kSampleRate / 4}}); i += 3) {
    shared += a[i] * b[i];
    ownA += a[i] * a[i];
    ownB += b[i] * b[i];
  }
  return std::abs(shared) / std::sqrt(ownA * ownB);
}

float SteepestStep(std::span<const float> signal) {
  float steepest = 0;
  for (std::size_t i = 1; i < signal.size(); ++i)
    steepest = std::max(steepest, std::abs(signal[i] - signal[i - 1]));
  return steepest;
}

void ExpectCleanEnds(const Signal& signal, bool loop) {
  const std::span all(signal);
  if (loop) {
    EXPECT_LT(std::abs(signal.front()), 0.01f);
    // The jump from the last sample back to the first may be at most 1.5 times the steepest step
    // near the end, so the seam sounds like a part of the wave and not like a click.
    EXPECT_LE(std::abs(signal.front() - signal.back()), 1.5f * SteepestStep(all.last(200)));
  } else {
    EXPECT_LT(Peak({signal.begin(), signal.begin() + 5}), 0.01f);
    EXPECT_LT(Peak({signal.end() - 20, signal.end()}), 0.01f);
  }
}

TEST(SoundsTest, NoneIsSilentClippedClickingOrACopy) {
  std::vector<std::pair<std::string, Signal>> earlier;
  for (const SoundItem& item : LoadSounds()) {
    SCOPED_TRACE(item.sound->Name());
    const Signal signal = ToSignal(item.sound->Samples());
    EXPECT_EQ(std::ssize(signal), SampleCount(item.sound->Seconds()));
    EXPECT_LT(Peak(signal), FromDecibels(-3));
    // Accepts a loudness from 6.1 dB below the target to 0.1 dB above it.
    EXPECT_NEAR(20 * std::log10(Loudness(signal)), kTargetLoudness - 3, 3.1);
    ExpectCleanEnds(signal, item.isLoop);
    for (const auto& [name, other] : earlier) EXPECT_LT(Likeness(signal, other), 0.9f) << "like " << name;
    earlier.emplace_back(item.sound->Name(), signal);
  }
}

TEST(SoundsTest, EveryCueInUseHasOneSoundOrTwoToThreeVariants) {
  using enum WhichSound;
  const std::set unused{Camera, Brush,     Chalk,     IslandComplete, CarExplosion,   ImmBgCricket,
                        Fence,  FencePhew, FencePush, BusEscapePop,   StadiumFootStep};
  const std::vector<SoundItem> items = LoadSounds();
  // The loop relies on SegvayBip being the last cue; one added after it would go unchecked.
  for (int number = 0; number <= static_cast<int>(SegvayBip); ++number) {
    const auto cue = static_cast<WhichSound>(number);
    const auto count = std::ranges::count(items, cue, &SoundItem::soundName);
    // For a cue that is not random the bool acts as a number: exactly one sound if it is in use,
    // none if it is listed as unused.
    EXPECT_TRUE(IsRandomCue(cue) ? count == 2 || count == 3 : count == !unused.contains(cue)) << NameOf(cue);
  }
}

TEST(SynthesiserTest, PlaysInTuneAndTheSameEveryTime) {
  EXPECT_NEAR(CountCycles(Make(R"({"like": "flute"})")), 440, 5);
  // The sweep is exponential, so its mean frequency is (800 - 200) / ln(800 / 200) = 433 Hz; a
  // linear one would give 500.
  EXPECT_NEAR(CountCycles(Make(R"({"like": "flute", "wave": "square", "pitch": [200, 800]})")), 433, 5);
  EXPECT_NEAR(CountCycles(Make(R"({"notes": "C5 - - Bb3", "step": 0.25})")), 523 * 0.75 + 233 * 0.25, 5);
  EXPECT_EQ(Make(R"({"wave": "noise"})"), Make(R"({"wave": "noise"})"));
}

TEST(SynthesiserTest, ReadsChordsHoldsAndRests) {
  std::vector<std::string> written;
  // Each symbol takes a step of 0.5 s, but the bar line takes none. The chord and its hold fill 0
  // to 1, the rest and its hold 1 to 2, and x starts at 2 with a pitch of 1.
  for (const Note& note : ParseNotes("A3+A4 - | . - x", 0.5f)) {
    written.push_back(fmt::format("{:.0f} at {} for {}", note.pitch, note.at, note.length));
  }
  EXPECT_THAT(written, testing::ElementsAre("220 at 0 for 1", "440 at 0 for 1", "1 at 2 for 0.5"));
}

TEST(SynthesiserTest, RefusesRecipesThatItCannotPlay) {
  // Among these, "at": 1 would start a layer just where the one-second sound ends, and the last
  // gives notes without the step that times them.
  for (const char* layer :
       {R"({"like": "tuba"})", R"({"pich": 440})", R"({"lowpass": [500, 0]})", R"({"at": 1})",
        R"({"say": "xyz"})", R"({"notes": "H4", "step": 1})", R"({"notes": "C4"})"}) {
    EXPECT_THROW(Make(layer), RecordError) << layer;
  }
}

using SoundStagingTest = PlatformFixture;

TEST_F(SoundStagingTest, TheStagedManagerPlaysCuesAndHasTheDevicePrepareThem) {
  Speaker& speaker = Speaker::PlugIn();
  Scenes::Open("Main", BuildSoundManager);
  SoundManager::Play(WhichSound::Siren, 1);
  SoundManager::PlayRandom(WhichSound::Talk);
  ASSERT_THAT(speaker.Sounding(), testing::ElementsAre("Siren@1", testing::StartsWith("Talk@")));
  EXPECT_TRUE(speaker.voices.begin()->second.loop);
  EXPECT_GE(speaker.prepared, std::ssize(LoadSounds()));
  EXPECT_THAT(logged, testing::IsEmpty());
}

}  // namespace
}  // namespace kestrow::synth
