#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The read-only files that ship with the game. Names are relative: "levels/luggage.json".
namespace kestrow::assets {

/// Found from the running program's own place, whatever the working directory.
const std::filesystem::path& Folder();

bool Exists(std::string_view name);

/// Throws FatalError, naming the file, when it cannot be read.
std::string Read(std::string_view name);

}  // namespace kestrow::assets
