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
  Handle<Camera> levelCamera;
  Handle<PuzzleLevelManager> puzzleLevelManager;
  Handle<LineManager> lineManager;
  bool isTest = true;
  int testLevel = 0;  ///< The layout that it plays.

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

 private:
  void OnStart() override;
};

}  // namespace kestrow::BusPuzzle
