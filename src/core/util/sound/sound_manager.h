#pragma once

#include <map>
#include <vector>

#include "core/events/singleton.h"
#include "core/util/sound/which_sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"

namespace kestrow {

class AudioSource;

enum class SoundType { Sound, Music };

/// A configured cue, or one variant of a random cue.
struct SoundItem {
  WhichSound soundName = WhichSound::Button;
  SoundType soundType = SoundType::Sound;
  int soundAmount = 1;  ///< How many copies can sound at once.
  AudioClipPtr sound;
  bool isLoop = false;
  float volume = 1;  ///< In [0, 1].
};

/// Plays the game's sounds by name: `SoundManager::Play(WhichSound::Button)`. Every operation does nothing
/// when no scene has a manager or the cue is not configured. Nothing starts while the player has sound
/// switched off, though what is already playing goes on.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Stands for the cue's configured volume.
  static constexpr float kOwnVolume = -1;

  std::vector<SoundItem> sounds;        ///< Each cue at most once.
  std::vector<SoundItem> randomSounds;  ///< The variants of the random cues, several to a cue.

  /// Takes the cue's copies in turn, so one play too many restarts the oldest.
  static void Play(WhichSound cue, float volume = kOwnVolume);
  /// Plays, and then ignores series of the same cue for `duration` scaled seconds.
  static void PlaySeries(WhichSound cue, float duration, float volume = kOwnVolume);
  /// Stops every copy.
  static void Stop(WhichSound cue);

  static void PlayRandom(WhichSound cue);
  /// Plays, and then ignores random series of every cue for `duration` scaled seconds.
  static void PlayRandomSeries(WhichSound cue, float duration);
  static void StopRandom(WhichSound cue);

  // These three leave the random cues alone.
  static void MuteAll() { SetAllMuted(true); }
  static void UnMuteAll() { SetAllMuted(false); }
  /// Puts all music back to its configured volume.
  static void ChangeMusicVolume();

 private:
  struct SoundItemGroup {
    SoundItem item;
    std::vector<Handle<AudioSource>> sources;
    std::size_t next = 0;
    RoutineHandle seriesGate;  ///< Shut while it runs.
  };
  using Variants = std::vector<Handle<AudioSource>>;

  void OnCreate() override;
  void Init();
  void InitRandomSounds();
  AudioSource& AddSource(const SoundItem& item);

  // Null when there is no manager or no such cue.
  static SoundItemGroup* GroupOf(WhichSound cue);
  static Variants* VariantsOf(WhichSound cue);
  static void SetAllMuted(bool muted);

  std::map<WhichSound, SoundItemGroup> groups_;
  std::map<WhichSound, Variants> variants_;
  RoutineHandle randomSeriesGate_;
  /// Not the rules' stream: switching sound off must not change what happens in a seeded run.
  RandomSource random_;
};

}  // namespace kestrow
