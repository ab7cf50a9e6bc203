#include <fstream>
#include <future>
#include <thread>

#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"
#include "support/speaker.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AudioTest = EngineFixture;

TEST_F(AudioTest, WithoutADeviceSoundsAreReportedAndTimedButNeverMade) {
  std::vector<std::string> heard;
  Audio::Current().played.Add([&](const AudioClip& clip, float) { heard.push_back(clip.Name()); });
  AudioSource& source = root.Add<AudioSource>(UnmadeClip("Horn", 0.5f));
  // Sound keeps its own time: with the game's time at a standstill, the half-second clip still
  // ends between frames 29 and 31.
  Time::SetScale(0);
  source.Play();
  RunFrames(29);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunFrames(100);
  EXPECT_TRUE(source.IsPlaying());
  // Two calls of Play give two reports; the repeats of the loop add none.
  EXPECT_THAT(heard, ElementsAre("Horn", "Horn"));
}

TEST_F(AudioTest, PlayRestartsWhileOneShotsOverlapAndAllFollowTheSource) {
  Speaker& speaker = Speaker::PlugIn();
  AudioSource& source = root.Add<AudioSource>(UnmadeClip("Horn"));
  source.Play();
  source.PlayOneShot(UnmadeClip("Tick"), 0.5f);
  source.PlayOneShot(UnmadeClip("Tick"));
  source.Play();
  source.SetVolume(0.5f);
  // The second Play replaced the first Horn, so it now comes last, while both Ticks go on. The
  // source's volume multiplies theirs, 0.5 * 0.5 = 0.25, even though it was set after they began.
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Tick@0.25", "Tick@0.5", "Horn@0.5"));

  source.SetMuted(true);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Tick@0", "Tick@0", "Horn@0"));
  source.Stop();
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
}

TEST_F(AudioTest, AHiddenOrDestroyedSourceIsSilent) {
  Speaker& speaker = Speaker::PlugIn();
  Node& node = root.AddChild("Siren");
  AudioSource& source = node.Add<AudioSource>(UnmadeClip("Siren"));
  source.Play();
  node.SetActive(false);
  // Play on a hidden source is dropped, not put off until the node is shown.
  source.Play();
  EXPECT_THAT(speaker.Sounding(), IsEmpty());

  node.SetActive(true);
  source.Play();
  node.DestroyNow();
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
}

TEST_F(AudioTest, AMissingDeviceIsOnlyAWarning) {
  // The setting lasts for the rest of the process, so a test that opens a device has to choose its
  // driver first.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_EQ(OpenSoundDevice(), nullptr);
  EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("silent")));
}

// Looks for one exact sample in a raw file. A file that does not exist yet gives false, so it can
// be called repeatedly while the mixer is still writing.
bool Holds(const std::string& file, std::int16_t level) {
  std::ifstream in(file, std::ios::binary);
  for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    if (sample == level) return true;
  }
  return false;
}

TEST_F(AudioTest, ALoopIsSilentUnderASystemOverlay) {
  Speaker& speaker = Speaker::PlugIn();
  AudioSource& source = root.Add<AudioSource>(UnmadeClip("Siren"));
  source.loop = true;
  source.Play();
  source.PlayOneShot(UnmadeClip("Click"));
  Scene& ad = Scenes::Open("Ad", {}, SceneKind::Overlay);
  RunFrames(1);
  // The loop is turned down, not stopped, and the one-shot is left alone, so the siren can come
  // back when the overlay closes.
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Siren@0", "Click@1"));
  Scenes::Unload(ad);
  RunFrames(2);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Siren@1", "Click@1"));
}

TEST_F(AudioTest, TheRealMixerPreparesInTheBackgroundAndAddsVoicesAtTheirVolumes) {
  const std::string recording = testing::TempDir() + "mix-" + std::to_string(getpid());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  Audio::Current().SetOutput(OpenSoundDevice());

  std::promise<std::thread::id> maker;
  AudioSource& source = root.Add<AudioSource>(std::make_shared<AudioClip>("Level", 1, [&maker] {
    maker.set_value(std::this_thread::get_id());
    return Pcm(kSampleRate, 8000);
  }));
  // Waits until the samples are made, before Play is called, and shows that another thread made
  // them.
  EXPECT_NE(maker.get_future().get(), std::this_thread::get_id());

  source.loop = true;
  source.Play();
  source.PlayOneShot(source.clip, 0.5f);
  // The loop at 8000 and the one-shot at half of that add up to 12000, a level neither reaches
  // alone. The mixer runs on its own, so the file is polled for up to about five seconds.
  for (int tries = 0; tries < 500 && !Holds(recording, 12000); ++tries) usleep(10'000);
  EXPECT_TRUE(Holds(recording, 12000));
  std::filesystem::remove(recording);
}

}  // namespace
}  // namespace kestrow
