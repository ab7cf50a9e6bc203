/*
 * Moves the officer along his path while the player's drags aim, and carries him through the
 * chase. OnUpdate steps the mover and the drags while isActive_ is set, and watches the completed
 * share of the path for the end of the walk or the moment to leap. It reports both to the rules,
 * whose answers come back through OnArrested, OnLevelContinuePressed and OnLeapt. An arrest that
 * turns into a run switches to the run path and pauses him; the continue press sets him running,
 * and after the leap a timer ends the stepping.
 */
#include "minigames/border/street_patrol/char_controller.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/police_movement_road_controller.h"
#include "minigames/common/input/swipe_detector.h"

namespace kestrow::CopPatrol {
namespace {

const Vec3 kFirstAim{0, 2.78f, 7.34f};
constexpr char kWalkBlend[] = "Multiplayer_Walk";
// Turns path speed into the walk blend: a speed of 2 gives 2 * 0.325 = 0.65.
constexpr float kBlendPerSpeed = 0.5f * 0.65f;
constexpr float kSlowingRate = 2;
constexpr float kJumpSpeed = 3;
constexpr float kSwipeLock = 0.5f;

}  // namespace

void CharController::OnLevelInit() {
  settings.horizontalDragObject->SetLocalPosition(kFirstAim);
  settings.verticalDragObject->SetLocalPosition({});
  MakeDrags();
  settings.myRunCollider->SetEnabled(false);
  settings.policeMover->OnLevelInit();
  SetSpeedStatus(SpeedStatus::Stop);
  settings.policeMover->MoveOnPath();
  settings.currentCharCatherController->OnCharCatcherINIT();
  settings.currentPoliceAnimator->Play("Idle");
}

void CharController::OnLevelReset() {
  SetActive(false);
  coCurrentRunRoutine_.Stop();
  settings.swipeDetector->SetIsActive(false);
  // The level may close in the middle of the swipe tutorial's slow motion.
  Time::SetScale(1);
}

// Options takes its limits by position: x from and to, then y from and to. The horizontal drag
// gets its y limits from the height of the first aim, and the vertical one gets an empty x range.
void CharController::MakeDrags() {
  const auto within = [this](Vec2 x, Vec2 y) {
    return DragMovement::Options{
        x[0], x[1], y[0], y[1], settings.interpolationDivider, settings.interpolationSpeed};
  };
  drags_ = {{settings.horizontalDragObject, within(settings.horizontalMinMax, Vec2(kFirstAim.y))},
            {settings.verticalDragObject, within({}, settings.verticalMinMax)}};
}

void CharController::LockDrags(bool locked) {
  for (DragMovement& drag : drags_) drag.isInputLocked = locked;
}

void CharController::OnCloseTutorial() {
  settings.currentPoliceAnimator->CrossFade("Walk", 0.15f);
  SetSpeedStatus(SpeedStatus::Full);
  SetActive(true);
}

// Activation also undoes an earlier LockDrags(true) and steps once at once, without waiting for
// the next OnUpdate. Whatever the mover needs, such as its speed, must therefore be set before the
// call.
void CharController::SetActive(bool active) {
  isActive_ = active;
  settings.policeMover->SetMoving(active);
  if (!active) return;
  LockDrags(false);
  // The drags saw nothing of the pointer meanwhile, and must not go on from the press that found the suspect.
  for (DragMovement& drag : drags_) Pointer::IsHeld() ? drag.OnMouseInputDown() : drag.OnMouseInputUp();
  Step();
}

void CharController::OnFound(NpcControllerBase& /*npc*/) {
  SetActive(false);
  SetSpeedStatus(SpeedStatus::Stop);
}

void CharController::SetSpeedStatus(SpeedStatus status) {
  switch (status) {
    case SpeedStatus::Stop: tempMoveSpeed_ = 0; break;
    case SpeedStatus::Slow:
      // Closes only part of the gap on each call, so it has to be called frame after frame to slow
      // him down. With a delta of 0.02 the share is 0.04: from 2 towards a minimum of 1, one call
      // gives 1.96. Stop and Full take effect at once.
      tempMoveSpeed_ = Lerp(tempMoveSpeed_, settings.tempMoveMinSpeed, kSlowingRate * Time::Delta());
      break;
    case SpeedStatus::Full: tempMoveSpeed_ = settings.tempMoveMaxSpeed; break;
  }
  settings.policeMover->SetSpeed(tempMoveSpeed_);
  settings.currentPoliceAnimator->SetFloat(kWalkBlend, tempMoveSpeed_ * kBlendPerSpeed);
}

// The event comes last, so its listeners find the dust started and the speed at 0. isActive_ is
// left as it was.
void CharController::DisgueseCurrentPolice() {
  PuffDust();
  SetSpeedStatus(SpeedStatus::Stop);
  disguised.Fire();
}

void CharController::PuffDust() {
  settings.dustNode->SetPosition(settings.charHips->Position());
  settings.dustEffect->Play();
}

void CharController::Step() {
  settings.policeMover->MyUpdate();
  for (DragMovement& drag : drags_) drag.MyUpdate();
}

void CharController::OnUpdate() {
  if (!isActive_) return;
  Step();
  const float completed = settings.policeMover->CompletedAmount();
  // On a run only the leap is watched for, in a walk only its end. isJumped_ keeps the walk's end
  // from being reported while he is still being stepped after the leap.
  if (onRun_) {
    if (completed >= settings.completedCheckAmount) settings.rules->Leap();
  } else if (!isJumped_ && completed >= std::min(lastNpcFill_, 1.0f)) {
    EndWalk();
  }
}

void CharController::OnPhysicsStep() {
  if (!isActive_) return;
  for (DragMovement& drag : drags_) drag.MyPhysicsStep();
}

void CharController::EndWalk() {
  // Cleared before the rules are told, so the next OnUpdate returns early and does not report the
  // same walk again.
  isActive_ = false;
  SetSpeedStatus(SpeedStatus::Stop);
  settings.rules->WalkedPast();
}

void CharController::OnArrested(bool runs) {
  if (runs) OnArrest();
}

void CharController::OnArrest() {
  onRun_ = true;
  settings.swipeDetector->SetIsActive(true);
  settings.policeMover->SetRunPath();
  SetActive(false);
  // Has to follow SetActive only in the sense that SetActive(true) would unlock; with false it
  // returns before touching the lock.
  LockDrags(true);
  settings.myRunCollider->SetEnabled(true);
  coCurrentRunRoutine_ = StartRoutine(WindDown());
  settings.currentCharRig->weight = 0;
  settings.currentCharCatherController->OnCharCatcherStart();
}

// Fades only the animation, from 1 to 0; halfway through, the blend is 0.5. The loop's last frame
// still leaves a value above 0, so the final line sets it to exactly 0.
Routine CharController::WindDown() {
  for (float elapsed = 0; elapsed < kWindDownSeconds; elapsed += Time::Delta()) {
    settings.currentPoliceAnimator->SetFloat(kWalkBlend, 1 - elapsed / kWindDownSeconds);
    co_await NextFrame();
  }
  settings.currentPoliceAnimator->SetFloat(kWalkBlend, 0);
}

void CharController::OnLevelContinuePressed() {
  // The offer can be answered before he has wound down.
  coCurrentRunRoutine_.Stop();
  // Speed and blend are set directly, past SetSpeedStatus, so tempMoveSpeed_ does not hold the
  // running speed. A WindDown still going would overwrite this blend on its next frame.
  settings.policeMover->SetSpeed(kRunSpeed);
  settings.currentPoliceAnimator->SetFloat(kWalkBlend, 1);
  SetActive(true);
}

void CharController::PlayDodgeAnim(SwiperDir dir) {
  settings.currentCharCatherController->SetPoliceSwipe(dir, kSwipeLock);
}

// The rules' answer to Leap. Clearing onRun_ stops OnUpdate from asking again, while isActive_
// stays set so that he moves on at the jump speed until Catch or Miss ends it.
void CharController::OnLeapt(bool catches) {
  onRun_ = false;
  settings.swipeDetector->SetIsActive(false);
  isJumped_ = true;
  settings.policeMover->SetSpeed(kJumpSpeed);
  // Set before SetJump, so the outcome is already on the animator when the jump begins.
  settings.currentPoliceAnimator->SetBool("Catches", catches);
  settings.currentCharCatherController->SetJump();
  catches ? Catch() : Miss();
}

void CharController::Catch() {
  SoundManager::PlayRandom(WhichSound::Attack);
  After(settings.jumpDustTimer, [this] {
    isActive_ = false;
    PuffDust();
  });
}

// Unlike a catch, a miss takes a fixed second to land, not jumpDustTimer.
void CharController::Miss() {
  After(1, [this] {
    isActive_ = false;
    Helper::Vibrate(VibrationType::Medium);
    PuffDust();
  });
}

}  // namespace kestrow::CopPatrol
