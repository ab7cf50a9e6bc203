#pragma once

#include "engine/render/camera.h"
#include "shell/flow/level.h"

namespace kestrow::BusPuzzle {

class LineManager;
class PuzzleLevelManager;

/// The bus puzzle's root. It reports no result and never ends: a prototype that plays one layout, and with
/// `isTest` starts itself as its scene starts, without the level loader.
class JamManager final : public Component, public ILevel {
 public:
  /// What the scene gives the root once, having made the parts, which it owns; the handles are required.
  struct Settings {
    Handle<Camera> levelCamera;                     ///< The one that the level hands the shell.
    Handle<PuzzleLevelManager> puzzleLevelManager;  ///< Shows the layout.
    Handle<LineManager> lineManager;                ///< The queue of its colours.
    bool isTest = true;  ///< Starts itself as its scene starts, as well as when the loader starts it.
    int testLevel = 0;   ///< The layout that it plays, from 0.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

 private:
  void OnStart() override;
};

}  // namespace kestrow::BusPuzzle
