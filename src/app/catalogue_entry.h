#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/flow/level_types.h"

namespace kestrow {

class LevelManager;

/// Something that `--scene` can open.
struct CatalogueEntry {
  std::string name;
  SceneBuilder build;  ///< Empty for a door that has no scene of its own.
  /// Runs in place of the first screen, with the home page up.
  Action open;
};

// The kinds of entry. Each scene takes the name that the level manager's tables have for it.

/// Opened directly, it is the only level type of that run, so Play brings it again.
CatalogueEntry MainLevel(LevelShowItem type, SceneBuilder build);
/// Opened directly, it is the only level of that run, as the cheat panel's loop would have it.
CatalogueEntry ExtraMainLevel(ExtraLevel level, SceneBuilder build);
CatalogueEntry SideGameLevel(SideGame game, SceneBuilder build);
/// An operation with a scene of its own, which nothing but the catalogue opens, reported as a game of the
/// shooting slot or of the boarding one.
CatalogueEntry OperationLevel(std::string name, SceneBuilder build, bool isShooting = true);
/// `slot` is 0 to 2.
CatalogueEntry ChaseLevel(int slot, SceneBuilder build);
/// A prototype that no level type loads and that starts itself as its scene starts, without the level loader:
/// only `--scene` opens it, over the home page, and nothing ends it.
CatalogueEntry PrototypeScene(std::string name, SceneBuilder build);
inline CatalogueEntry Door(std::string name, Action open) { return {std::move(name), {}, std::move(open)}; }

/// For a door that sets a chase up first.
void OpenChase(int slot);

void FillSceneTables(LevelManager& levels);

}  // namespace kestrow
