#pragma once

#include <string>

#include "core/util/loading/stream.h"

// Each of these fails, saying why, when there is no such scene to work on.
namespace kestrow::SceneUtils {

/// Adds the scene to those that are open.
Stream<> LoadSceneAsync(std::string sceneName);
Stream<> UnloadSceneAsync(std::string sceneName);

// These switch every root of an open scene.
Stream<> ActivateSceneAsync(std::string sceneName);
Stream<> DeactivateSceneAsync(std::string sceneName);

}  // namespace kestrow::SceneUtils
