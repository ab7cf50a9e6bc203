#pragma once

#include <string_view>

#include "core/util/scene/resetable.h"
#include "engine/ui/controls/slider.h"
#include "minigames/action/tank/tank_table.h"
#include "minigames/common/chase_run.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::TankLevel {

class TankCarPathFollower;

/// Everything that drives stands still unless it is None.
enum class TankState { None, Win, Fail };

namespace tags {
inline constexpr char kEnemyCar[] = "EnemyCar";
inline constexpr char kCar[] = "Car";
inline constexpr char kMissile[] = "Missile";
inline constexpr char kPlayer[] = "Player";
inline constexpr char kFinish[] = "Finish";
}  // namespace tags

/// Of every change of animation state, as a share of the outgoing state.
inline constexpr float kCrossFade = 0.1f;

/// The root. There is no waiting state: the getaway car drives off as soon as the level is reset.
class TankGameManager final : public Component, public ILevel, public IResetable {
 public:
  /// What the scene gives the root once it has built the chase and the HUD, which it owns; all is required.
  struct Settings {
    Handle<TankCarPathFollower> enemy;  ///< The getaway car, whose way along its path fills the bar,
    float pathEndValue = 1;             ///< full at this distance along it, in units.
    Handle<Slider> fillBar;
    Handle<Node> camFollow;  ///< What a hit on the tank shakes: the camera's mount.
    Handle<Node> tutorial;   ///< The aiming hint, from the start until 3 s after the first touch.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  void Reseting() override;

  bool IsThatState(TankState state) const { return state_ == state; }
  void GameFinished();
  void GameFailed();
  void ShakeCam();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void ResetAll();
  Routine ShowPanel(bool isWin);
  void Resume();

  LevelSkeleton level_{kTankTable};
  ChaseRun chase_{level_, {.beforePanel = 0.2f, .afterWin = kTankTable.win.delay, .leavesAtClose = true}};
  TankState state_ = TankState::None;
  bool tutorialCorStarted_ = false;
};

}  // namespace kestrow::TankLevel
