#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace kestrow {

class ILevel;

/// Loads level scenes over the main scene and unloads them. Callbacks may be empty, and never run once the
/// loader is gone.
class LevelSceneLoader final : public Component {
 public:
  using RootsCallback = std::function<void(const std::vector<Node*>&)>;
  using OperationCallback = std::function<void(const SceneOperation&)>;

  /// The first that was created.
  static inline Handle<LevelSceneLoader> Instance;

  /// From the start of a level's loading to the start of its unloading.
  bool isLevelCurrentlyOpen = false;

  /// When the scene fails to load, neither callback runs.
  void LoadLevelScene(const std::string& sceneName, RootsCallback onSceneLoaded, Action callback);
  /// Closes `level` inside the call, while its objects are still there.
  void UnloadLevel(const std::string& levelName, Handle<ILevel> level,
                   OperationCallback onSceneUnloaded = {});
  /// For a scene that is no level.
  void LoadLevel(const std::string& levelName, OperationCallback onSceneLoaded);

 private:
  void OnCreate() override;
  void WhenDone(SceneOperation& operation, OperationCallback callback);
};

}  // namespace kestrow
