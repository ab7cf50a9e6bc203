/*
 * Builds audio sources from the configured lists at creation, then serves static calls that look
 * up a cue through the singleton. Ordinary cues own a group of copies used in turn, while random
 * cues own a list of variants to pick from. Series calls add a gate: a routine that does nothing
 * but run for the given time, during which further series calls are dropped.
 */
#include "core/util/sound/sound_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/debug_utils.h"
#include "core/util/timing/timer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace kestrow {
namespace {

template <class Map>
typename Map::mapped_type* Lookup(Map& map, WhichSound cue) {
  // Uses find because indexing would add an empty entry for an unknown cue.
  const auto found = map.find(cue);
  return found == map.end() ? nullptr : &found->second;
}

void StopAll(const std::vector<Handle<AudioSource>>& sources) {
  for (const auto& source : sources) source->Stop();
}

}  // namespace

void SoundManager::OnCreate() {
  DebugUtils::MonitorAction("SoundManager_", "Init", &SoundManager::Init, this);
  DebugUtils::MonitorAction("SoundManager_", "InitRandomSounds", &SoundManager::InitRandomSounds, this);
}

void SoundManager::Init() {
  for (const SoundItem& item : sounds) {
    // A repeated cue would overwrite the first group, and a group without copies would make Play
    // divide by zero. A rejected entry leaves no group, so a valid one later in the list is still
    // accepted.
    if (groups_.contains(item.soundName) || item.soundAmount < 1) {
      Log::Error("[SoundManager] {} must be listed once, with one copy or more.", NameOf(item.soundName));
      continue;
    }
    SoundItemGroup& group = groups_[item.soundName] = {.item = item};
    for (int i = 0; i < item.soundAmount; ++i) group.sources.emplace_back(AddSource(item));
  }
}

void SoundManager::InitRandomSounds() {
  for (const SoundItem& item : randomSounds) {
    // Each entry gives one source, whatever its soundAmount, and entries for cues that are not
    // random are passed over. A cue's list is made along with its first source, so PlayRandom has
    // something to pick.
    if (IsRandomCue(item.soundName)) variants_[item.soundName].emplace_back(AddSource(item));
  }
}

AudioSource& SoundManager::AddSource(const SoundItem& item) {
  AudioSource& source = GetNode().Add<AudioSource>(item.sound);
  source.loop = item.isLoop;
  source.SetVolume(item.volume);
  return source;
}

SoundManager::SoundItemGroup* SoundManager::GroupOf(WhichSound cue) {
  return Instance() ? Lookup(Instance()->groups_, cue) : nullptr;
}

SoundManager::Variants* SoundManager::VariantsOf(WhichSound cue) {
  return Instance() ? Lookup(Instance()->variants_, cue) : nullptr;
}

void SoundManager::Play(WhichSound cue, float volume) {
  SoundItemGroup* group = GroupOf(cue);
  if (!group || !DataModel::IsSoundOpen) return;
  // With three copies the plays go to 0, 1, 2 and then 0 again.
  AudioSource& source = *group->sources[group->next++ % group->sources.size()];
  // Set at every play, since the copy may still have the volume of an earlier call.
  source.SetVolume(volume == kOwnVolume ? group->item.volume : volume);
  source.Play();
}

void SoundManager::PlaySeries(WhichSound cue, float duration, float volume) {
  SoundItemGroup* group = GroupOf(cue);
  // Only series calls look at the gate; a plain Play of the cue still sounds.
  if (!group || !DataModel::IsSoundOpen || group->seriesGate.IsRunning()) return;
  Play(cue, volume);
  group->seriesGate = Instance()->StartRoutine(Timer::RunAfter(duration, {}));
}

void SoundManager::Stop(WhichSound cue) {
  // The sound setting is not checked, so what was playing when it was switched off can still be
  // stopped.
  if (const SoundItemGroup* group = GroupOf(cue)) StopAll(group->sources);
}

void SoundManager::PlayRandom(WhichSound cue) {
  const Variants* variants = VariantsOf(cue);
  if (variants && DataModel::IsSoundOpen) Instance()->random_.Pick(*variants)->Play();
}

void SoundManager::PlayRandomSeries(WhichSound cue, float duration) {
  // The cue is checked before the shared gate is shut, so an unconfigured cue cannot silence the
  // others.
  if (!VariantsOf(cue) || !DataModel::IsSoundOpen || Instance()->randomSeriesGate_.IsRunning()) return;
  PlayRandom(cue);
  Instance()->randomSeriesGate_ = Instance()->StartRoutine(Timer::RunAfter(duration, {}));
}

void SoundManager::StopRandom(WhichSound cue) {
  if (const Variants* variants = VariantsOf(cue)) StopAll(*variants);
}

void SoundManager::SetAllMuted(bool muted) {
  if (!Instance()) return;
  for (const auto& [cue, group] : Instance()->groups_) {
    // Play does not touch the mute flag, so copies started later stay muted until UnMuteAll.
    for (const auto& source : group.sources) source->SetMuted(muted);
  }
}

void SoundManager::ChangeMusicVolume() {
  if (!Instance()) return;
  for (const auto& [cue, group] : Instance()->groups_) {
    if (group.item.soundType != SoundType::Music) continue;
    // Replaces a volume passed to Play, for copies already playing as well.
    for (const auto& source : group.sources) source->SetVolume(group.item.volume);
  }
}

}  // namespace kestrow
