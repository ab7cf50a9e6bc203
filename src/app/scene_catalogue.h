#pragma once

#include <string>

namespace kestrow {

/// Makes every scene of the game loadable by name.
void RegisterScenes();

/// Starts the game: as usual when `scene` is empty, and otherwise straight into that scene. Throws
/// FatalError, listing the scenes, when there is none of that name.
void OpenFirstScene(const std::string& scene);

}  // namespace kestrow
