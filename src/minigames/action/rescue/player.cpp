#include "minigames/action/rescue/player.h"

#include "core/persistence/data_model.h"
#include "core/util/math/remap.h"
#include "core/util/sound/sound_manager.h"
#include "core/util/ui/ui_helpers.h"
#include "core/util/view/camera_helpers.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/rescue/arms.h"
#include "minigames/action/rescue/path_controller.h"
#include "minigames/action/rescue/rescue_hud.h"

namespace kestrow::Rescue {
namespace {

/// 0..360 as -180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

// ---- Health

void PlayerVitality::VitalityReset(const RescueSkinData&) {
  baseHealthPoints = healthPoints = std::max(static_cast<int>(float(DataModel::SelectedCharacterHealth)), 1);
  isDead = false;
  shakeTween.Kill();
}

void PlayerVitality::GetHit(int damage) {
  if (isDead) return;
  SoundManager::PlayRandomSeries(WhichSound::Shooter_Player_GetHit, 0.1f);
  const bool stands = armHandler && armHandler->IsStand();
  healthPoints -= stands ? damage / 6 : damage;
  ChangeHealthBar.Fire(
      MHelper::GetPercentage(static_cast<float>(healthPoints), 0, static_cast<float>(baseHealthPoints)) /
      100);
  OnGetHit.Fire();
  shakeTween.Kill();
  if (cam) shakeTween = tween::ShakeRotation(*cam, Vec3(2), 0.3f, {.vibrato = 10, .randomness = 90});
  if (healthPoints > 0) return;
  isDead = true;
  OnDeath.Fire();
}

// ---- Aim

void PlayerRotator::OnMouseInputDown() {
  const Vec3 euler = rotatingObject->LocalEuler();
  objStartRot = {Signed(euler.x), Signed(euler.y), 0};
  inputStartPos = Pointer::Position();
  OnMouseInputDrag();
}

void PlayerRotator::OnMouseInputDrag() {
  const Vec2 p = Pointer::Position();
  const float divider = std::max(inputs.interpolationDivider, 0.001f);
  const float pitch = std::clamp(objStartRot.x + (inputStartPos.y - p.y) / divider, inputs.yMin, inputs.yMax);
  const float yaw = std::clamp(objStartRot.y + (p.x - inputStartPos.x) / divider, inputs.xMin, inputs.xMax);
  recentre.Kill();
  objNextRot = {pitch, yaw, 0};
}

void PlayerRotator::AimStep() {
  const float step = Time::Delta();
  if (cameraTransforms.size() > 1) cameraTransforms[1]->SetRotation(cameraTransforms[0]->Rotation());
  if (rotatingObject) {
    const Quat next = FromEuler(objNextRot);
    rotatingObject->SetLocalRotation(
        Slerp(rotatingObject->LocalRotation(), next, Clamp01(inputs.interpolationSpeed * step)));
  }
  VisionStep(step);
}

void PlayerRotator::VisionStep(float step) {
  if (!lookatTarget || !lookatFollower) return;
  const Vec3 d = lookatTarget->Position() + lookatOffSet - lookatFollower->Position();
  if (Length(d) > 0.0001f) {
    const Quat look = LookRotation(d);
    const float followerYaw = lookatFollower->Euler().y;
    lookatFollower->SetRotation(Slerp(lookatFollower->Rotation(), look, Clamp01(rotationSpeed * step)));
    if (lookatLeanTransform) {
      // Both yaws as 0..360, as the lean was tuned: a turn across north leans hard for a moment.
      const float a = 4 * (ToEuler(look).y - followerYaw);
      const Quat lean = FromEuler({0, 0, -std::clamp(a, -8.0f, 4.0f)});
      lookatLeanTransform->SetLocalRotation(
          Slerp(lookatLeanTransform->LocalRotation(), lean, Clamp01(leanSpeed * step)));
    }
  }
  if (!cam || !crosshairTransform) return;
  screenPos = MHelper::GetCanvasPositionOfWorldObject(*cam, lookatTarget->Position());
  PlaceOnScreen(*crosshairTransform, screenPos);
}

void PlayerRotator::OnMovingPoint() {
  recentre.Kill();
  recentre = tween::Property(
      *this, [this] { return objNextRot; }, [this](Vec3 value) { objNextRot = value; }, Vec3{}, 0.3f);
}

void PlayerRotator::PlayerCover() {
  if (cameraTransforms.size() < 2 || !rotatingObject) return;
  const Vec3 euler = rotatingObject->LocalEuler();  // 0..360, as tuned.
  const float height = euler.y > 14 ? -0.3f : euler.x > 2 ? -0.4615385f : -0.06f;
  coverTween.Kill();
  coverTween = tween::MoveLocal(*cameraTransforms[1], Axis::Y, height, 0.1f);
}

void PlayerRotator::PlayerUnCover() {
  if (cameraTransforms.size() < 2) return;
  coverTween.Kill();
  coverTween = tween::MoveLocal(*cameraTransforms[1], Axis::Y, 0, 0.1f);
}

// ---- Touch

void RescueInputManager::Tick() {
  if (isActive) HandleInputs();
}

void RescueInputManager::HandleInputs() {
  if (Pointer::WentDown()) {
    if (MHelper::IsOverUI()) return;
    isInputDown = true;
    OnMouseDown.Fire();
  }
  if (Pointer::IsHeld() && isInputDown) OnMouseDrag.Fire();
  if (Pointer::WentUp() && isInputDown) {
    isInputDown = false;
    OnMouseUp.Fire();
  }
}

void RescueInputManager::OnWeaponReload() {
  isInputDown = false;
  OnMouseUp.Fire();
}

// ---- Tick

void RescueUpdate::OnUpdate() {
  if (isActive) OnUpdateEvent.Fire();
}

void RescueUpdate::OnPhysicsStep() {
  if (isActive) OnPhysicsStepEvent.Fire();
}

// ---- Camera

void RescueCameraController::OnLevelStart() {
  mainCamera->SetActive(true);
  weaponCamera->SetActive(true);
  handOver.Stop();
  move.Kill();
  turn.Kill();
  if (pathController) transitionDuration = pathController->FirstPointDuration();
  mainCamera->SetLocalEuler(startRotation);
  mainCamera->SetLocalPosition(startPosition);
  move = tween::MoveLocal(*mainCamera, toPosition, 1).SetEase(Ease::Linear);
}

void RescueCameraController::TransitionToFps() {
  const float duration = transitionDuration;
  move.Kill();
  turn.Kill();
  // Easing in and out, where the move ran out-cubic: that overtook the officer within half a second of the
  // walk and then hung a second and more short of the eyes with nothing in hand. This stays behind them for
  // the walk's first half and arrives as the gun comes up.
  move = tween::Move(*mainCamera, weaponCamera->Position(), std::max(duration - 0.1f, 0.01f))
             .SetDelay(0.1f)
             .SetEase(Ease::InOutCubic);
  turn = tween::RotateTo(*mainCamera, weaponCamera->Rotation(), duration * 0.5f)
             .SetDelay(duration * 0.5f)
             .SetEase(Ease::OutCubic);
  handOver.Stop();
  handOver = StartRoutine(HandOver(duration));
}

Routine RescueCameraController::HandOver(float seconds) {
  co_await Seconds(seconds);
  // The first-person rig appears as the walk ends, which its wait may put after the flight's end: until then
  // the view stays with the camera that flew there.
  weaponCamera->SetActive(true);
  co_await Until([this] { return weaponCamera->IsActive(); });
  mainCamera->SetActive(false);
}

}  // namespace kestrow::Rescue
