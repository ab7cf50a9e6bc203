#pragma once

#include <vector>

#include "core/util/sound/sound_manager.h"
#include "engine/scene/scene.h"

namespace kestrow {

class Record;

/// For a feature that plays a recipe of its own on an AudioSource.
AudioClipPtr ReadSoundClip(std::string name, const Record& recipe);

/// Every cue and variant of assets/sounds, each clip named after its cue. Only the recipes are read here:
/// a clip is synthesised when its samples are first asked for.
std::vector<SoundItem> LoadSounds();

/// Adds the game's one SoundManager, with all its sounds, to the main scene.
SoundManager& BuildSoundManager(Scene& scene);
/// The same in two steps, for a scene that reads the sounds on another thread while it builds the rest: the
/// manager alone, and then its sounds, as `LoadSounds` gives them, before any of the scene's hooks runs.
SoundManager& AddSoundManager(Scene& scene);
void Stock(SoundManager& manager, std::vector<SoundItem> sounds);

}  // namespace kestrow
