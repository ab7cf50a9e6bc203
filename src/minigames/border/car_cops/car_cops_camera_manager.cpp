/*
 * Drives the check's camera from one slider value between 0 and 1. A change of the slider sets the
 * path point to ride to and moves the look target, and the update eases the camera after both.
 * Releasing the pointer snaps the slider to a stop. None of that easing or snapping runs until the
 * opening tween has finished, and the arrest view switches it off again.
 */
#include "minigames/border/car_cops/car_cops_camera_manager.h"

#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"

namespace kestrow::CarCops {
namespace {

/// The card shrinks by this share of itself at the trunk.
constexpr float kCardShrink = 0.15f;

}  // namespace

void CarCopsCameraManager::OnLevelInit() {
  // Minus one means the slider has not moved yet, so a release before then snaps nothing.
  refSliderVal = -1;
  startPosRot = PositionRotationValues(GetNode());
  newPos = PathPoint(0.5f);
  settings.idCardPlacerRect->SetAnchoredPosition({0, 0});
  settings.idCardPlacerRect->GetNode().SetLocalScale(Vec3(1));
  currentLevel = settings.carCopsGameManager->CurrentLevel();
}

void CarCopsCameraManager::OnLevelReset() {
  isMovementActive = false;
  tween::Kill(GetNode());
  startPosRot.ReSetTransformValues(GetNode());
}

Vec3 CarCopsCameraManager::PathPoint(float t) const {
  const SplinePath& path = *settings.path;
  return path.PointAt(Clamp01(t) * path.Length());
}

// Easing waits for the move tween to complete, since until then OnUpdate would pull against it. It
// then heads for newPos, the path's middle unless the slider has moved.
void CarCopsCameraManager::SetCameraToStartPoint(float movementTimer, CarCopsLevelController& level) {
  level.SendCar();
  Node& camera = GetNode();
  tween::Rotate(camera, settings.camMovePos.Rotation, movementTimer);
  tween::Move(camera, settings.camMovePos.Position, movementTimer).OnComplete([this] {
    isMovementActive = true;
  });
}

// The tutorial keeps the camera from the trunk until both the photo and the plate are checked. The release
// snaps from the value held, so that a drag towards the trunk too early neither opens it behind the player's
// back nor puts away the hints that lead to the plate.
void CarCopsCameraManager::OnSliderValueChanged(float v) {
  CarCopsUIManager& ui = *settings.copsUIManager;
  if (ui.IsTutorialChecked() && ui.TutorialCounter() <= 1 && v > 0.5f) {
    v = 0.5f;
    ui.SetSliderSilently(v);
  }
  refSliderVal = v;
  newPos = PathPoint(v);
  ReLocateTarget(v);
}

// Each half of the slider spans one leg of the look target's way: 0.25 lies halfway from front to
// middle, 0.75 halfway from middle to back.
void CarCopsCameraManager::ReLocateTarget(float t) {
  const float openAmount = (t - 0.5f) * 2;
  const float b = Clamp01(openAmount);
  Vec3 target;
  if (t > 0.5f) {
    target = settings.midPoint + (settings.backPoint - settings.midPoint) * b;
  } else {
    const float e = Clamp01(2 * t);
    target = settings.frontPoint + (settings.midPoint - settings.frontPoint) * e;
  }
  // Exactly 0.5 is included so that coming back to the middle returns the card to its place at
  // full size and sets the door to 0. At 0.75 the card's scale is 0.925.
  if (t >= 0.5f) {
    RectTransform& card = *settings.idCardPlacerRect;
    card.SetAnchoredPosition(settings.idCardBackPos * b);
    const float scale = 1 - kCardShrink * b;
    card.GetNode().SetLocalScale({scale, scale, 1});
    if (currentLevel) currentLevel->Car().SetBaggageDoor(openAmount);
  }
  settings.lookTarget->SetPosition(target);
  settings.copsUIManager->SetTalkText(false);
}

void CarCopsCameraManager::OnUpdate() {
  if (!isMovementActive) return;
  Node& camera = GetNode();
  const float dt = Time::Delta();
  // The share is clamped so that a long frame lands on the target instead of overshooting: at a
  // travelMult of 4, 0.3 seconds would give 1.2.
  camera.SetPosition(Lerp(camera.Position(), newPos, Clamp01(settings.travelMult * dt)));
  const Quat looking = LookRotation(settings.lookTarget->Position() - camera.Position());
  camera.SetRotation(Slerp(camera.Rotation(), looking, Clamp01(dt * settings.travelMult)));
  if (Pointer::WentUp() && refSliderVal != -1) Snap();
}

void CarCopsCameraManager::Snap() {
  CarCopsUIManager& ui = *settings.copsUIManager;
  const float v = refSliderVal;
  if (v < kToPlate) {
    ui.SetSliderValue(0);
    if (ui.IsTutorialChecked() && ui.TutorialCounter() == 1) ui.SetSliderObject(false);
  } else if (v <= kToTrunk) {
    // Both limits belong to the middle, so 0.35 and 0.65 themselves snap to 0.5.
    ui.SetSliderValue(0.5f);
  } else {
    ui.SetSliderValue(1);
    if (currentLevel) currentLevel->Car().OpenedBaggageDoor();
  }
}

// Movement and tween stop first, as either would carry the camera off the pose set here. The first
// override for the selected character replaces the position only, never the rotation.
void CarCopsCameraManager::SetToArrest() {
  isMovementActive = false;
  Node& camera = GetNode();
  tween::Kill(camera);
  camera.SetEuler(settings.camArrestPosRot.Rotation);
  Vec3 at = settings.camArrestPosRot.Position;
  for (const ArrestPositionOverride& override : settings.arrestPositionOverrides) {
    if (override.policeId == DataModel::SelectedCharacter) {
      at = override.position;
      break;
    }
  }
  camera.SetPosition(at);
}

}  // namespace kestrow::CarCops
