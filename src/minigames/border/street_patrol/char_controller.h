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
  Handle<PatrolRules> rules;
  Handle<PoliceMovementRoadController> policeMover;
  Handle<Animator> currentPoliceAnimator;
  Handle<Rig> currentCharRig;  ///< Turns his head and arm to the aim.
  Handle<Node> charHips;
  Handle<ParticleEffect> dustEffect;
  Handle<Node> dustNode;

  Handle<Node> horizontalDragObject;
  Handle<Node> verticalDragObject;  ///< A child of the horizontal one, so it is the aim itself.
  Vec2 horizontalMinMax;
  Vec2 verticalMinMax;
  float interpolationDivider = 1;
  float interpolationSpeed = 1;
  float tempMoveMinSpeed = 1;
  float tempMoveMaxSpeed = 2;

  Handle<CharCatherController> currentCharCatherController;
  Handle<SwipeDetector> swipeDetector;
  Handle<Collider> myRunCollider;
  float completedCheckAmount = 1;  ///< The share of the run path at which he jumps.
  float jumpDustTimer = 1;         ///< Seconds from a good jump to its landing.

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
