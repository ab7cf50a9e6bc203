#pragma once

#include <vector>

#include "core/util/motion/drag_movement.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Animator;
class Collider;
class ParticleEffect;
class Rig;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class CharCatherController;
class PoliceMovementRoadController;

enum class SpeedStatus {
  Stop,
  Slow,  ///< Eases a little further towards the slow pace with each call.
  Full,
};

/// The officer: walks the road while the player drags his aim, and runs when a suspect does. He stops for
/// whoever is found and walks on when the rules say so; he tells them when he has walked the road or run it.
class CharController final : public Component, public ILevelItem, public IPatrolListener {
 public:
  /// All that the scene gives the officer, once, as it makes him; he owns none of it. Distances are the
  /// town's (an officer stands 2.8 tall), speeds are in units a second and times in scaled seconds. Every
  /// handle is required.
  struct Settings {
    Handle<PatrolRules> rules;  ///< Hears when he has walked past the last suspect, or run to the leap.

    // ---- Parts on his node, which he drives
    Handle<PoliceMovementRoadController>
        policeMover;                         ///< Carries him along the walk path, then the run path.
    Handle<Animator> currentPoliceAnimator;  ///< His body; "Multiplayer_Walk" is his pace.
    Handle<Rig> currentCharRig;              ///< Turns his head and arm to the aim; off in a chase.
    Handle<CharCatherController> currentCharCatherController;  ///< His dodges in a chase.
    Handle<SwipeDetector> swipeDetector;                       ///< Switched on for a chase only.
    Handle<Collider> myRunCollider;                            ///< Meets the obstacles; on in a chase only.
    Handle<Node> charHips;                                     ///< Where the dust puffs.
    Handle<ParticleEffect> dustEffect;                         ///< Puffs at his hips.
    Handle<Node> dustNode;                                     ///< The effect's, which is moved to the hips.

    // ---- The aim: two targets that the player drags
    Handle<Node> horizontalDragObject;  ///< Moves along his x, at a fixed height ahead of him.
    Handle<Node> verticalDragObject;    ///< A child of the horizontal one, so it is the aim itself.
    Vec2 horizontalMinMax{-1, 1};       ///< From and to, of the horizontal target's local x.
    Vec2 verticalMinMax{-1, 1};         ///< From and to, of the vertical target's local y.
    float interpolationDivider = 100;   ///< Screen pixels that drag a target one unit.
    float interpolationSpeed = 10;      ///< How fast a target catches up with the finger: a share a second.

    // ---- His pace
    float tempMoveMinSpeed = 1;  ///< While the finder rests on a suspect, towards which he slows.
    float tempMoveMaxSpeed = 2;  ///< Walking on; a chase runs at its own speed.

    // ---- A chase
    float completedCheckAmount = 1;  ///< The share of the run path at which he leaps, 0 to 1.
    float jumpDustTimer = 1;         ///< From a leap that catches to its landing.
  };

  explicit CharController(Settings given) : settings(std::move(given)) {}

  Settings settings;

  Event<> disguised;

  void OnLevelInit() override;
  void OnLevelReset() override;

  // ---- Walking
  void OnCloseTutorial();
  void SetActive(bool active);
  bool IsActive() const { return isActive_; }
  void SetSpeedStatus(SpeedStatus status);
  /// The share of the road past which walking on ends the level.
  void AssignLastNpcPos(float fill) { lastNpcFill_ = fill; }
  /// "Disguise": the uniform goes in a puff of dust.
  void DisgueseCurrentPolice();

  // ---- Running
  void PlayDodgeAnim(SwiperDir dir);
  bool IsOnRun() const { return onRun_; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnFound(NpcControllerBase& npc) override;
  void OnArrested(bool runs) override;
  void OnWalkingOn() override { SetActive(true); }
  void OnChaseContinued() override { OnLevelContinuePressed(); }
  void OnLeapt(bool catches) override;

  /// Gets ready, while the chase offer is open.
  void OnArrest();
  void OnLevelContinuePressed();

  void MakeDrags();
  void LockDrags(bool locked);
  void Step();
  void EndWalk();
  void PuffDust();

  Routine WindDown();
  void Catch();
  void Miss();

  std::vector<DragMovement> drags_;
  RoutineHandle coCurrentRunRoutine_;
  float tempMoveSpeed_ = 0;
  float lastNpcFill_ = 1;
  bool isActive_ = false;
  bool onRun_ = false;
  bool isJumped_ = false;
};

}  // namespace kestrow::CopPatrol
