#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "minigames/border/plane_park/parking_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::PlanePark {

class ParkControllerMan;
class ParkingLevelUI;
class ParkingPlaneController;

/// The plane parking's root: it shows the layout that the saved counter stands at, starts the marshal, the
/// slider and the plane, and keeps the engines' sound going round while the level is open.
class ParkingLevelController final : public Component, public ILevel {
 public:
  struct Settings {
    Handle<ParkControllerMan> parkController;
    Handle<ParkingLevelUI> uiCont;
    Handle<ParkingPlaneController> planeController;
    std::vector<Handle<Node>> levels;  ///< One for each layout: its stand, people and obstacles.
    float soundLength = 6;             ///< Seconds between repeats of the engines' sound.
    Handle<Camera> levelCamera;
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.levelCamera.Get(); }
  int GetLevelCount() const { return static_cast<int>(settings.levels.size()); }

  /// The saved counter, which picks the layout and the plane.
  int CounterValue() const { return level_.CounterValue(); }
  /// The layout that the counter stands at, going round the list (backwards for a negative counter).
  int LayoutIndex() const { return VariantIndexOf(kParkingTable, GetLevelCount()); }
  /// Through the table: a win moves the counter on.
  void EndLevel(bool won) { level_.End(won); }
  Event<bool>& Ended() { return level_.ended; }

 private:
  Routine BackgroundSound();

  LevelSkeleton level_{kParkingTable};
  float soundLengt = 0;  ///< Seconds counted in the sound's current repeat.
  bool playBG = false;
};

}  // namespace kestrow::PlanePark
