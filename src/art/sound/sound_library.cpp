/*
 * Reads the sound files into SoundItems and hands them to a SoundManager. An entry gives one item,
 * or one for each variant if its cue is random. LoadSounds needs no scene, so it can run apart
 * from AddSoundManager, and Stock then brings the two results together.
 */
#include "art/sound/sound_library.h"

#include "art/sound/recipe_reader.h"
#include "art/sound/synthesiser.h"

namespace kestrow {
namespace {

/// A device prepares clips in this order, so what the first screens play comes first.
constexpr std::array kFiles{"sounds/interface.json", "sounds/machines.json", "sounds/music.json",
                            "sounds/voices.json", "sounds/blows.json"};

// For a random cue `settings` is the whole entry and `recipe` one of its variants; otherwise both
// are the same record. Variants therefore share volume and copies, while each has its own loop
// flag.
SoundItem ReadItem(WhichSound cue, const Record& settings, const Record& recipe) {
  return {.soundName = cue,
          .soundType = settings["music"].Bool(false) ? SoundType::Music : SoundType::Sound,
          .soundAmount = settings["copies"].Int(1),
          .sound = ReadSoundClip(std::string(NameOf(cue)), recipe),
          .isLoop = recipe["loop"].Bool(false),
          .volume = settings["volume"].Float(0.7f)};
}

void ReadCue(const std::string& name, const Record& entry, std::vector<SoundItem>& items) {
  const std::optional<WhichSound> cue = SoundNamed(name);
  if (!cue) entry.Fail("not the name of a cue");
  for (const Record& recipe : IsRandomCue(*cue) ? entry["variants"].Items() : std::vector{entry}) {
    items.push_back(ReadItem(*cue, entry, recipe));
  }
}

}  // namespace

AudioClipPtr ReadSoundClip(std::string name, const Record& recipeRecord) {
  // Read at once, so that a mistake in a recipe shows while loading and not at the first play.
  const synth::Recipe recipe = synth::ReadRecipe(recipeRecord, Record::Load("sounds/instruments.json"));
  // Captures a copy, because the clip may call this long after the local recipe is gone.
  const auto synthesise = [recipe] { return synth::Synthesise(recipe); };
  return std::make_shared<AudioClip>(std::move(name), recipe.seconds, synthesise);
}

std::vector<SoundItem> LoadSounds() {
  std::vector<SoundItem> items;
  for (const char* file : kFiles) {
    for (const auto& [name, entry] : Record::Load(file).Fields()) ReadCue(name, entry, items);
  }
  return items;
}

SoundManager& AddSoundManager(Scene& scene) {
  return scene.Spawn("SoundManager", [](Node& node) { node.Add<SoundManager>(); }).Require<SoundManager>();
}

// Sorts by the same test that ReadCue uses, so all variants of a cue end up in one list.
void Stock(SoundManager& manager, std::vector<SoundItem> sounds) {
  for (SoundItem& item : sounds) {
    (IsRandomCue(item.soundName) ? manager.randomSounds : manager.sounds).push_back(std::move(item));
  }
}

SoundManager& BuildSoundManager(Scene& scene) {
  SoundManager& manager = AddSoundManager(scene);
  Stock(manager, LoadSounds());
  return manager;
}

}  // namespace kestrow
