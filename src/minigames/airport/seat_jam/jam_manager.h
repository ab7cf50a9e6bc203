#pragma once

#include "engine/render/camera.h"
#include "minigames/airport/seat_jam/jam_level_manager.h"
#include "minigames/airport/seat_jam/jam_table.h"
#include "minigames/airport/seat_jam/jam_ui_manager.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::AirportJam {

/// What the scene gives the root, once, when it has made every part. The scene builds and owns them all.
struct AirportJamSettings {
  Handle<Camera> levelCamera;      ///< The view from above, orthographic; each mission sizes it.
  Handle<Camera> detectionCamera;  ///< Maps taps to the floor, sized with the view.
  Handle<AirportJamLevelManager> levelManager;
  Handle<AirportJamUIManager> uiManager;
  Handle<SelectiveManager> selectiveManager;
  Handle<Pool::AirportJamPoolSystem> poolManager;  ///< Filled once, at the scene's first play.
};

/// The seat puzzle: every passenger has to reach the seat on their ticket, and each walk costs a move.
class AirportJamManager final : public Component, public ILevel {
 public:
  void Configure(AirportJamSettings given) { settings = std::move(given); }
  AirportJamSettings settings;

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
