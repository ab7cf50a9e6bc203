#include <fmt/core.h>

#include "art/sound/sound_library.h"
#include "engine/audio/wav.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

/// sounds/Button.wav, and sounds/Talk-1.wav and so on for the variants of a random cue.
void WriteSounds(Studio& studio) {
  const std::filesystem::path folder = studio.Folder() / "sounds";
  create_directories(folder);
  std::map<WhichSound, int> variants;
  for (const SoundItem& item : LoadSounds()) {
    std::string name = item.sound->Name();
    if (IsRandomCue(item.soundName)) name += fmt::format("-{}", ++variants[item.soundName]);
    WriteWav(folder / (name + ".wav"), item.sound->Samples());
  }
  fmt::print("{}\n", folder.string());
}

const Sheet kSounds("sounds", WriteSounds);

}  // namespace
}  // namespace kestrow::gallery
