#pragma once

#include "engine/render/camera.h"
#include "minigames/airport/seat_jam/jam_level_manager.h"
#include "minigames/airport/seat_jam/jam_table.h"
#include "minigames/airport/seat_jam/jam_ui_manager.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::AirportJam {

/// The seat puzzle: every passenger has to reach the seat on their ticket, and each walk costs a move.
class AirportJamManager final : public Component, public ILevel {
 public:
  Handle<Camera> levelCamera;
  Handle<Camera> detectionCamera;  ///< Maps taps to the floor.
  Handle<AirportJamLevelManager> levelManager;
  Handle<AirportJamUIManager> uiManager;
  Handle<SelectiveManager> selectiveManager;
  Handle<Pool::AirportJamPoolSystem> poolManager;

  Node& levelObj() override { return GetNode(); }
  /// A restart runs this again.
  void OnLevelInit() override;
  void OnLevelClose() override;

  void SetCamera(float ortho) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LevelSucces();
  void LevelFail();

  LevelSkeleton level_{kAirportJamTable};
  bool isStadiumJamInit_ = false;  ///< The pool has been filled.
};

}  // namespace kestrow::AirportJam
