#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace kestrow {

/// Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const Pcm& samples);

}  // namespace kestrow
