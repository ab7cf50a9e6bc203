/*
 * Runs the radar's aiming stage, in which a drag moves the aim point and a beam cast through it
 * selects a car. Each frame casts the beam first and reads the pointer after; each physics step
 * moves the aim and turns the radar to it. Both share the press flag and the lock: a press counts
 * only while the lock is off and the captain is silent. Aiming opens with the lock on and a timer
 * takes it off; closing the stage puts it back.
 */
#include "minigames/border/pull_over/pull_over_ray_controller.h"

#include "engine/input/input.h"
#include "minigames/border/pull_over/pull_over_car.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::PullOver {
namespace {

constexpr float kUnlockAfter = 1.5f;
constexpr float kBeamStretch = 10, kBeamReach = 80;
/// Local units a second that the aim creeps under a still finger.
constexpr float kDriftSpeed = 0.1f;

}  // namespace

void PullOverRayController::OnReset() {
  settings.radarObject->SetActive(true);
  currentCar_ = {};
  StartAiming();
}

void PullOverRayController::StartAiming() {
  for (const Handle<LineRenderer>& line : settings.rayParameters.borderLines) line->GetNode().SetActive(true);
  settings.tutohand->SetActive(true);
  isInputLocked_ = true;
  // The follow target starts where the cube now stands, so no distance left from an earlier drag
  // is travelled.
  aim_.objectNextPos = settings.moveCube->LocalPosition();
  // A finger already down when the lock ends steers nothing: the press flag is set only by a fresh
  // press.
  After(kUnlockAfter, [this] {
    isInputLocked_ = false;
    isInputDown_ = false;
  });
}

void PullOverRayController::CloseStageOne() {
  isInputLocked_ = true;
  isInputDown_ = false;
  settings.radarObject->SetActive(false);
  for (const Handle<LineRenderer>& line : settings.rayParameters.borderLines)
    line->GetNode().SetActive(false);
}

bool PullOverRayController::Reading() const { return !isInputLocked_ && !LevelSkeleton::IsCaptainSpeaking(); }

void PullOverRayController::OnUpdate() {
  if (!Reading()) return;
  // Cast whether or not a finger is down, so a car that drives into a resting beam is selected
  // too.
  CheckRayCastAndSetLine();
  if (Pointer::WentDown()) {
    CheckTutorialHand();
    OnMouseInputDown();
  }
  if (Pointer::IsHeld() && isInputDown_) OnMouseInputDrag();
  if (Pointer::WentUp() && isInputDown_) OnMouseInputUp();
}

void PullOverRayController::OnPhysicsStep() {
  // Moves the aim only; a car newly under the beam is picked up by the next frame's cast.
  if (!Reading() || !isInputDown_) return;
  FollowStep();
  OnMouseInputDrag();
}

void PullOverRayController::CheckRayCastAndSetLine() {
  const Vec3 from = settings.radarObject->Position();
  const Vec3 towards = (settings.moveCube->Position() - from) * kBeamStretch;
  // The direction is normalised, so the beam reaches 80 units from the radar however near the aim
  // point is, and can meet a car beyond it.
  hit_ = Physics::Raycast({from, glm::normalize(towards)}, {.maxDistance = kBeamReach});
  if (!hit_) {
    if (currentCar_) currentCar_->CarOutSight();
    currentCar_ = {};
    settings._manager->SetDriver(nullptr);
    return SetLinesPosition(settings.moveCube->Position());
  }
  SetLinesPosition(hit_->point);
  PullOverCar* car = hit_->GetNode().Find<PullOverCar>();
  if (!car) return;  // Scenery: the car under the beam stays selected.
  // The manager hears of a car only when it changes, and the old car is told before its handle is
  // overwritten. The call at the end repeats every frame that the beam stays on the car.
  if (car != currentCar_.Get()) {
    if (currentCar_) currentCar_->CarOutSight();
    currentCar_ = *car;
    settings._manager->SetDriver(car);
  }
  CheckTutorialHand();
  car->CarInSightOfRadar();
}

void PullOverRayController::SetLinesPosition(Vec3 end) {
  for (int i = 0; i < std::ssize(settings.rayParameters.borderLines); ++i) {
    settings.rayParameters.borderLines[i]->points = {settings.rayParameters.borderTransforms[i]->Position(),
                                                     end};
  }
}

void PullOverRayController::CheckTutorialHand() {
  // The beam calls this each frame, so the test lets the manager be told only while the hint
  // shows.
  if (settings.tutohand->IsActive()) settings._manager->CloseTutorialHand();
}

void PullOverRayController::OnMouseInputDown() {
  isInputDown_ = true;
  // A copy takes the creep, so the scene's own options stay as they were given.
  DragMovement::Options options = settings.inputs;
  options.creepWhenStill = kDriftSpeed;
  aim_.OnMouseInputDown(settings.moveCube, options);
}

void PullOverRayController::OnMouseInputDrag() { aim_.OnMouseInputDrag(); }

void PullOverRayController::FollowStep() {
  aim_.PhysicsStepObjectTransform();
  TurnRadarObjectToEndPosition();
}

void PullOverRayController::TurnRadarObjectToEndPosition() {
  settings.radarObject->LookAt(settings.moveCube->Position());
}

}  // namespace kestrow::PullOver
