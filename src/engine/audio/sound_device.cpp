#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/clip_preparer.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"

namespace kestrow {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferSamples = 512;
/// A wave that is cut off in mid-swing clicks, so a stopped voice dies away instead.
constexpr int kFadeMilliseconds = 40;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

/// The mixer only reads a chunk, so it can borrow the clip's own samples.
Mix_Chunk Borrow(const Pcm& samples) {
  return {.allocated = 0,
          .abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
          .alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t)),
          .volume = MIX_MAX_VOLUME};
}

class SoundDevice : public AudioOutput {
 public:
  SoundDevice() { Mix_AllocateChannels(kChannels); }

  ~SoundDevice() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Prepare(AudioClipPtr clip) override { preparer_.Add(std::move(clip)); }

  void Start(VoiceId voice, AudioClipPtr clip, float volume, bool loop) override {
    const int free = Mix_GroupAvailable(-1);
    if (free < 0) return;  // Among that many sounds one more is not missed.
    Channel& channel = channels_.at(free);
    channel = {.voice = voice, .clip = clip, .chunk = Borrow(clip->Samples())};
    Mix_Volume(free, MixerVolume(volume));
    Mix_PlayChannel(free, &channel.chunk, loop ? -1 : 0);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  }

  void Stop(VoiceId voice) override {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The mixer refuses to fade a channel that is already at volume 0.
    if (Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) Mix_HaltChannel(channel);
    channels_.at(channel).voice = 0;
  }

 private:
  struct Channel {
    VoiceId voice = 0;
    AudioClipPtr clip;  ///< Keeps the samples alive while the mixer's thread reads them.
    Mix_Chunk chunk{};
  };

  int ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
  }

  std::array<Channel, kChannels> channels_;
  ClipPreparer preparer_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed, so SDL converts for the hardware and clips are mixed as they are.
  if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
    return std::make_unique<SoundDevice>();
  }
  Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace kestrow
