/*
 * Asks the engine to load and unload level scenes by name, passes their completion on to
 * callbacks, and keeps the flag by which `LevelManager` tells whether a level is open.
 */
#include "shell/flow/level_scene_loader.h"

#include "shell/flow/level.h"

namespace kestrow {

void LevelSceneLoader::OnCreate() {
  if (!Instance) Instance = this;
}

void LevelSceneLoader::LoadLevelScene(const std::string& sceneName, RootsCallback onSceneLoaded,
                                      Action callback) {
  isLevelCurrentlyOpen = true;
  LoadLevel(sceneName, [onSceneLoaded, callback](const SceneOperation& load) {
    // A load that ends without a scene runs neither callback.
    if (!load.scene) return;
    if (onSceneLoaded) onSceneLoaded(load.scene->Roots());
    if (callback) callback();
  });
}

void LevelSceneLoader::UnloadLevel(const std::string& levelName, Handle<ILevel> level,
                                   OperationCallback onSceneUnloaded) {
  isLevelCurrentlyOpen = false;
  WhenDone(*Scenes::Unload(levelName), std::move(onSceneUnloaded));
  // The unload has been requested but the scene is still there, so the level can clean up among
  // its own objects.
  if (level) level->OnLevelClose();
}

void LevelSceneLoader::LoadLevel(const std::string& levelName, OperationCallback onSceneLoaded) {
  WhenDone(*Scenes::Load(levelName), std::move(onSceneLoaded));
}

void LevelSceneLoader::WhenDone(SceneOperation& operation, OperationCallback callback) {
  // The operation is captured by reference, so it must live until it completes.
  if (callback) operation.completed.Add(*this, [&operation, callback] { callback(operation); });
}

}  // namespace kestrow
