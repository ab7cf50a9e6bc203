#pragma once

#include <vector>

#include "minigames/action/bomb_defuse/bomb_table.h"
#include "minigames/action/bomb_defuse/rope_records.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow {
class Camera;
class IResetable;
}  // namespace kestrow

namespace kestrow::BombDefuseLevel {

class RopeGameManager;
class RopeLevelEditor;

/// What the scene gives the bomb defuse's root, all of it the scene's: the boards of the records, and the
/// parts that a board is built on and played by.
struct RopeLevelSettings {
  std::vector<RopeData> levels;  ///< The boards, one a variant of the bomb ladder.
  Handle<RopeLevelEditor> editor;
  Handle<RopeGameManager> gameManager;
  Handle<Camera> gameCamera;
  bool isTest = false;         ///< Loads itself as it starts, and runs no clock.
  bool isLevelCreate = false;  ///< For authoring a board: the untangle test waits while it is set.
};

/// The level's root: picks the board from the bomb ladder's counter, builds it, starts the flow, and ends the
/// level through its skeleton. The scene gives its settings once, with `Configure`, after the parts that
/// they name.
class RopeLevelManager final : public Component, public ILevel {
 public:
  void Configure(RopeLevelSettings given) { settings = std::move(given); }
  RopeLevelSettings settings;

  /// The board played, `VariantIndexOf` the table.
  int fakeLevelValue() const { return fakeLevelValue_; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override { LoadLevel(); }
  void OnLevelClose() override { level_.Close(); }
  Camera& GetLevelCamera() const { return *settings.gameCamera; }

  void LoadLevel();
  void CloseRopes();
  /// The result, as the flow shows it: the level ends through the shell.
  void End(bool won) { level_.End(won); }
  bool HasEnded() const { return level_.HasEnded(); }

 private:
  void OnStart() override;
  /// The parts under the root on active nodes, as it starts.
  void CollectResetables();

  LevelSkeleton level_{kBombDefuseTable};
  std::vector<IResetable*> resetables;
  int fakeLevelValue_ = 0;
};

}  // namespace kestrow::BombDefuseLevel
