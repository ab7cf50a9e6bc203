#pragma once

#include "engine/render/camera.h"
#include "minigames/airport/plane_jam/plane_jam_man_pool.h"
#include "minigames/airport/plane_jam/plane_jam_table.h"
#include "minigames/airport/plane_jam/plane_jam_ui_manager.h"
#include "minigames/airport/plane_jam/plane_level.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::PlaneJam {

/// What the scene gives the root, once, when it has made every part. The scene builds and owns them all.
struct PlaneJamSettings {
  std::vector<PlaneJamLevelDataSc> LevelData;  ///< From the records, in level order.
  Handle<PlaneJamLevelManager> levelManager;   ///< A puzzle for each of `LevelData`, in the same order.
  Handle<PlaneJamManPool> manPool;
  Handle<PlaneJamUIManager> uiManager;
  Handle<Camera> Cam;  ///< The level's, orthographic; taps are cast through it and each level sizes it.
  /// The boosters' uses at the scene's start, 0 or more, from the records. A replay loads the scene again,
  /// and so refills them.
  int undoCount = 0;
  int extraSpaceCount = 0;
};

/// The boarding puzzle's root: chooses the level, keeps the boosters and the tutorial's state, and reports
/// one result for each play.
class PlaneJamManager final : public Component, public ILevel {
 public:
  void Configure(PlaneJamSettings given) { settings = std::move(given); }
  PlaneJamSettings settings;

  Node& levelObj() override { return settings.Cam->GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override { settings.levelManager->DeInitLevel(levelID_); }

  PlaneLevel& GetLevel() const { return *settings.levelManager->levelList.at(levelID_); }
  const PlaneJamLevelDataSc& GetLevelData() const { return settings.LevelData.at(levelID_); }
  /// The level in play, by the table's ladder: every level once, and then round and round without the first.
  int levelID() const { return levelID_; }
  bool firstLevelTutorial() const { return firstLevelTutorial_; }
  bool AwaitsFirstTouch() const { return firstLevelTutorial_ && !firstTouch_; }
  /// The tutorial's first touch, which starts the play.
  void FirstTouch() { firstTouch_ = true; }
  /// Its last tap.
  void EndTutorial() { firstLevelTutorial_ = false; }

  /// Uses left.
  int undoCounter() const { return settings.undoCount - undosUsed_; }
  int extraSpaceCounter() const { return settings.extraSpaceCount - extraSpacesUsed_; }
  /// The undo is locked from one use until a man reaches the line.
  bool isUseUndo() const { return isUseUndo_; }
  void UseUndo();
  void UnlockUndo() { isUseUndo_ = false; }
  /// Takes a use of the extra slots unless none is left or they are open; they stay open for the rest of the
  /// play. Says whether it took one.
  bool UseExtraSpace();
  void UnlockExtraSpace() { isUseExtraSpace_ = false; }

  /// Each play has one result: the first of these counts.
  void Win() { End(true); }
  void Lose() { End(false); }
  /// With true for a win.
  Event<bool>& Ended() { return level_.ended; }

 private:
  void End(bool isWin);

  LevelSkeleton level_{kPlaneJamTable};
  int levelID_ = 0;
  bool firstLevelTutorial_ = false;
  bool firstTouch_ = false;
  int undosUsed_ = 0;
  int extraSpacesUsed_ = 0;
  bool isUseUndo_ = false;
  bool isUseExtraSpace_ = false;
};

}  // namespace kestrow::PlaneJam
