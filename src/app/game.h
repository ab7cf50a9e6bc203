#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

#include "app/scene_set.h"
#include "app/service_views/service_views.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace kestrow {

struct GameOptions {
  std::filesystem::path dataFolder;  ///< Empty for the player's own.
  std::string scene;                 ///< Opens this instead of starting as usual.
  std::optional<SceneSet> sceneSet;  ///< Empty for the one kept in the data folder.
  EngineOptions engine;
  bool virtualClock = false;  ///< A calendar that moves only with the frames.
  Desktop desktop;
};

/// The composition root: the whole game, but for whoever runs its frames and shows them. Nothing reads
/// the save before the first frame.
class Game {
 public:
  /// Throws FatalError when the save cannot be used or there is no such scene.
  explicit Game(GameOptions options);
  ~Game();

  /// Runs the quit hooks and takes the world down while the platform is still there. Harmless twice.
  void Quit();

  Engine engine;
  const SceneSet sceneSet;
  Platform platform;

 private:
  ServiceViews serviceViews_{*platform.local};
  std::future<void> fonts_;  ///< Opened while the first scene is built.
};

}  // namespace kestrow
