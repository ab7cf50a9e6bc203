/*
 * Plays cues through the static SoundManager calls and reads the result from a fake speaker, which
 * lists what is sounding as "CLIP@VOLUME" and counts starts. One manager is spawned for each
 * fixture test with fixed cues in one list and random variants in another. The tests cover the
 * limit on copies, the gates that space out a series, switching sound off, muting, and calls that
 * find no cue or no manager.
 */
#include "core/util/sound/sound_manager.h"

#include "core/persistence/data_model.h"
#include "support/game/platform_fixture.h"
#include "support/speaker.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WhichSound;

class SoundManagerTest : public PlatformFixture {
 protected:
  SoundManagerTest() {
    root.Spawn("Sounds", [](Node& node) {
      SoundManager& manager = node.Add<SoundManager>();
      // Button has one copy and its own volume of 0.75, BarFill has three copies, and Chase1 is
      // the looping music. Cues without a volume sound at 1.
      manager.sounds = {
          {.soundName = Button, .sound = UnmadeClip("Button"), .volume = 0.75f},
          {.soundName = BarFill, .soundAmount = 3, .sound = UnmadeClip("Fill")},
          {.soundName = Chase1, .soundType = SoundType::Music, .sound = UnmadeClip("Tune"), .isLoop = true}};
      manager.randomSounds = {{.soundName = Punches, .sound = UnmadeClip("Jab")},
                              {.soundName = Punches, .sound = UnmadeClip("Hook")},
                              {.soundName = PainR, .sound = UnmadeClip("Ow")}};
    });
  }

  static void TryToPlayEverything() {
    SoundManager::Play(Button);
    SoundManager::PlaySeries(BarFill, 1);
    SoundManager::PlayRandom(Punches);
    SoundManager::PlayRandomSeries(PainR, 1);
  }

  Speaker& speaker = Speaker::PlugIn();
};

TEST_F(SoundManagerTest, CopiesOverlapUntilTheOldestRestartsAndStopEndsThemAll) {
  // Four plays share three copies, so the last restarts the oldest and the one at 0.1 is gone.
  for (const float volume : {0.1f, 0.2f, 0.3f, 0.4f}) SoundManager::Play(BarFill, volume);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Fill@0.2", "Fill@0.3", "Fill@0.4"));
  SoundManager::Stop(BarFill);
  EXPECT_THAT(speaker.Sounding(), IsEmpty());

  SoundManager::Play(Button, 0.5f);
  // With a single copy the second play replaces the first, at the cue's own volume and not at the
  // 0.5 given before.
  SoundManager::Play(Button);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Button@0.75"));
}

TEST_F(SoundManagerTest, ASeriesHoldsBackOnlySeriesOfItsOwnCue) {
  // At 60 frames a second the gate of 0.25 s opens after 15 frames, so series start at frames 0,
  // 15, 30 and 45.
  for (int frame = 0; frame < 60; ++frame) {
    SoundManager::PlaySeries(BarFill, 0.25f);
    RunFrames();
  }
  EXPECT_EQ(speaker.started, 4);

  // These four calls add three starts. The gate is open again after 60 frames, Play ignores the
  // gate just shut, and Button has its own, which even an interval of zero keeps shut for the
  // second call in the same frame.
  SoundManager::PlaySeries(BarFill, 1);
  SoundManager::Play(BarFill);
  SoundManager::PlaySeries(Button, 0);
  SoundManager::PlaySeries(Button, 0);
  EXPECT_EQ(speaker.started, 7);
}

TEST_F(SoundManagerTest, RandomCuesUseEveryVariantAndShareOneGate) {
  // A copy of the game's random source, taken before the picks. Both give the same next value
  // afterwards, so choosing a variant must not draw from the source that the game's rules use.
  RandomSource rules = Random();
  for (int i = 0; i < 20; ++i) SoundManager::PlayRandom(Punches);
  EXPECT_THAT(speaker.Sounding(), testing::UnorderedElementsAre("Jab@1", "Hook@1"));
  EXPECT_EQ(Random().Value(), rules.Value());

  SoundManager::PlayRandomSeries(Punches, 1);
  // Stopping the cue silences it but does not open the gate, which still holds back PainR half a
  // second later. It opens after the full second.
  SoundManager::StopRandom(Punches);
  RunSeconds(0.5f);
  SoundManager::PlayRandomSeries(PainR, 1);
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
  RunSeconds(0.5f);
  SoundManager::PlayRandomSeries(PainR, 1);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Ow@1"));
}

TEST_F(SoundManagerTest, SoundOffStartsNothingAndShutsNoGateButLeavesLoopsToBeStopped) {
  SoundManager::Play(Chase1);
  DataModel::IsSoundOpen = false;
  TryToPlayEverything();
  ASSERT_THAT(speaker.Sounding(), ElementsAre("Tune@1"));
  EXPECT_TRUE(speaker.voices.begin()->second.loop);
  SoundManager::Stop(Chase1);

  DataModel::IsSoundOpen = true;
  // All four start in the same frame as the refused attempts, which shows that those attempts shut
  // no gate.
  TryToPlayEverything();
  EXPECT_EQ(speaker.voices.size(), 4);
}

TEST_F(SoundManagerTest, MutingSparesRandomCuesAndOnlyMusicGetsItsVolumeBack) {
  SoundManager::Play(Chase1, 0.1f);
  SoundManager::Play(Button, 0.1f);
  SoundManager::PlayRandom(PainR);
  SoundManager::MuteAll();
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Tune@0", "Button@0", "Ow@1"));
  // Once both calls are made, Tune is at its cue's volume of 1, not the 0.1 it was played with,
  // while Button returns to 0.1.
  SoundManager::UnMuteAll();
  SoundManager::ChangeMusicVolume();
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Tune@1", "Button@0.1", "Ow@1"));
}

TEST_F(SoundManagerTest, UnknownCuesAndAMissingManagerAreHarmless) {
  // Each of these names a cue that is absent from the list its call searches: Punches has random
  // variants only, and Button has none.
  SoundManager::Play(Siren);
  SoundManager::Play(Punches);
  SoundManager::PlayRandom(Button);
  SoundManager::PlayRandomSeries(Talk, 1);
  // Destroying the root takes the manager with it, and the static calls must then do nothing.
  root.DestroyNow();
  TryToPlayEverything();
  SoundManager::Stop(Button);
  SoundManager::MuteAll();
  SoundManager::ChangeMusicVolume();
  EXPECT_EQ(speaker.started, 0);
}

TEST(WhichSoundTest, NamesAndNumbersAreThoseThatRecordsUse) {
  // The number, the letter case and the spelling are all pinned, so reordering the enum or
  // respelling a name breaks this test.
  EXPECT_EQ(SoundNamed("Swipe"), static_cast<WhichSound>(15));
  EXPECT_EQ(SoundNamed("swipe"), std::nullopt);
  EXPECT_EQ(NameOf(static_cast<WhichSound>(92)), "SegvayBip");
}

}  // namespace
}  // namespace kestrow
