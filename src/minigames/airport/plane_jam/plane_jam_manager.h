#pragma once

#include "engine/render/camera.h"
#include "minigames/airport/plane_jam/plane_jam_man_pool.h"
#include "minigames/airport/plane_jam/plane_jam_table.h"
#include "minigames/airport/plane_jam/plane_jam_ui_manager.h"
#include "minigames/airport/plane_jam/plane_level.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::PlaneJam {

/// The boarding puzzle's root: chooses the level, keeps the boosters and the tutorial's state, and reports
/// one result for each play.
class PlaneJamManager final : public Component, public ILevel {
 public:
  std::vector<PlaneJamLevelDataSc> LevelData;
  Handle<PlaneJamLevelManager> levelManager;
  Handle<PlaneJamManPool> manPool;
  Handle<PlaneJamUIManager> uiManager;
  Handle<Camera> Cam;
  int undoCounter = 0;  ///< Uses left.
  int extraSpaceCounter = 0;

  int levelID = 0;
  bool firstLevelTutorial = false;
  bool firstTouch = false;
  bool isUseUndo = false;        ///< Locks the undo until a man reaches the line.
  bool isUseExtraSpace = false;  ///< Locks the extra slots for the rest of the play.

  /// Every level once, and then round and round without the first.
  static int LevelOfMission(int mission, int levelCount);

  Node& levelObj() override { return Cam->GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override { levelManager->DeInitLevel(levelID); }

  PlaneLevel& GetLevel() const { return *levelManager->levelList.at(levelID); }
  const PlaneJamLevelDataSc& GetLevelData() const { return LevelData.at(levelID); }
  bool AwaitsFirstTouch() const { return firstLevelTutorial && !firstTouch; }

  /// Each play has one result: the first of these counts.
  void Win() { End(true); }
  void Lose() { End(false); }
  /// With true for a win.
  Event<bool>& Ended() { return level_.ended; }

 private:
  void End(bool isWin);

  LevelSkeleton level_{kPlaneJamTable};
};

}  // namespace kestrow::PlaneJam
