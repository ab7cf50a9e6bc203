#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/util/loading/stream.h"

// Files are read on another thread; their answers arrive on the main one, in a later frame.
namespace kestrow::LoadUtils {

Stream<std::string> ReadTextFileAsync(std::filesystem::path path);

/// Starts at once, and also logs a failure.
Task<std::string> LoadTextFileAsync(std::filesystem::path path);

/// The content of a shipped asset, or nothing when there is none of that name.
Stream<std::optional<std::string>> LoadSingleProductAsync(std::string path);

}  // namespace kestrow::LoadUtils
