#pragma once

#include <map>
#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "minigames/border/car_cops/car_cops_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow {
class CarCopsLevelController;
}

namespace kestrow::CarCops {

class CarCopsCameraManager;
class CarCopsUIManager;

/// The roadside check's root. A tap sends the officer to the road and brings the case's car up; the player
/// checks the driver's photo, the plate and the trunk, and arrests or lets go. The driver's guilt alone
/// decides the end: the checks only give the player the evidence.
class CarCopsGameManager final : public Component, public ILevel {
 public:
  struct Settings {
    Handle<Camera> levelCamera;                         ///< For the shell.
    Handle<CarCopsCameraManager> carCopsCameraManager;  ///< Sent to the car after the walk.
    Handle<CarCopsUIManager> uiManager;                 ///< Started and reset with the level.
    /// By character id; each has the states of `idleID`, `walkID` and `arrestID`, and a hidden "Handcuffs"
    /// somewhere below it. Staging builds the chosen character's alone; an id without one plays the first.
    std::map<int, Handle<Animator>> polices;
    /// One for each case, in the records' order.
    std::vector<Handle<CarCopsLevelController>> carCopsLevels;
    /// Of the officer's parent, in the world, while the driver is handcuffed.
    PositionRotationValues policeArrestPosRot;
  };

  static constexpr const char* idleID = "T-Pose@Arm Stretching";
  static constexpr const char* walkID = "Walking";
  static constexpr const char* arrestID = "PoliceArrestPov_1";
  /// Where the officer stops, at the roadside, facing the road (+z).
  static constexpr float kPoliceStopZ = -10;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.levelCamera.Get(); }

  /// The officer walks to the road, and the camera and the car come up.
  void SetPoliceWalk();
  /// The officer stands by the handcuffed driver with the cuffs out.
  void SetPoliceArrest();

  /// The player's decision, right when it matches the driver's guilt.
  void Judge(bool right) { level_.End(right); }
  bool HasEnded() const { return level_.HasEnded(); }

  CarCopsLevelController& CurrentLevel() const { return *currentLevel; }
  int CurrentLevelIndex() const { return currentLevelIndex; }
  Animator& Police() const { return *policeAnimator; }
  /// The saved counter as it stood when the play began; 0 is the tutorial, 2 the fake card.
  int CaseCounter() const { return caseCounter_; }
  bool IsTutorial() const { return caseCounter_ == 0; }

  Event<bool>& Ended() { return level_.ended; }

 private:
  void RestorePolice();

  LevelSkeleton level_{kCarCopsTable};
  Handle<CarCopsLevelController> currentLevel;
  int currentLevelIndex = 0;
  int caseCounter_ = 0;
  Handle<Animator> policeAnimator;
  PositionRotationValues policeStartPosRot;        ///< Local.
  PositionRotationValues policeParentStartPosRot;  ///< World.
};

}  // namespace kestrow::CarCops
