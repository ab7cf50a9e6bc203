#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "shell/flow/level_types.h"

namespace kestrow {

class DataFolder;

/// "first" or "second"; throws std::invalid_argument for anything else.
SceneSet SceneSetNamed(std::string_view name);
std::string_view NameOf(SceneSet set);

/// The set kept in the data folder's desktop.json, or the first when none is kept there or the file is
/// damaged (a warning says so). `chosen`, when given, is kept there instead, for the runs after this one;
/// throws FatalError when it cannot be written.
SceneSet KeepSceneSet(const DataFolder& data, std::optional<SceneSet> chosen);

/// Where a set keeps its save: the first in the data folder itself, the second in a folder of its own within
/// it. Each set's side games move their ladders' counters by their own rules, so neither reaches the other.
std::filesystem::path SaveFolderOf(const std::filesystem::path& data, SceneSet set);

}  // namespace kestrow
