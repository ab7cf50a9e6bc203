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
  const Vec3 euler = settings.rotatingObject->LocalEuler();
  objStartRot = {Signed(euler.x), Signed(euler.y), 0};
  inputStartPos = Pointer::Position();
  OnMouseInputDrag();
}

void PlayerRotator::OnMouseInputDrag() {
  const Vec2 p = Pointer::Position();
  const float divider = std::max(settings.inputs.interpolationDivider, 0.001f);
  const float pitch = std::clamp(objStartRot.x + (inputStartPos.y - p.y) / divider, settings.inputs.yMin,
                                 settings.inputs.yMax);
  const float yaw = std::clamp(objStartRot.y + (p.x - inputStartPos.x) / divider, settings.inputs.xMin,
                               settings.inputs.xMax);
  recentre.Kill();
  objNextRot = {pitch, yaw, 0};
}

void PlayerRotator::AimStep() {
  const float step = Time::Delta();
  if (settings.cameraTransforms.size() > 1)
    settings.cameraTransforms[1]->SetRotation(settings.cameraTransforms[0]->Rotation());
  if (settings.rotatingObject) {
    const Quat next = FromEuler(objNextRot);
    settings.rotatingObject->SetLocalRotation(Slerp(settings.rotatingObject->LocalRotation(), next,
                                                    Clamp01(settings.inputs.interpolationSpeed * step)));
  }
  VisionStep(step);
}

void PlayerRotator::VisionStep(float step) {
  if (!settings.lookatTarget || !settings.lookatFollower) return;
  const Vec3 d =
      settings.lookatTarget->Position() + settings.lookatOffSet - settings.lookatFollower->Position();
  if (Length(d) > 0.0001f) {
    const Quat look = LookRotation(d);
    const float followerYaw = settings.lookatFollower->Euler().y;
    settings.lookatFollower->SetRotation(
        Slerp(settings.lookatFollower->Rotation(), look, Clamp01(settings.rotationSpeed * step)));
    if (settings.lookatLeanTransform) {
      // Both yaws as 0..360, as the lean was tuned: a turn across north leans hard for a moment.
      const float a = 4 * (ToEuler(look).y - followerYaw);
      const Quat lean = FromEuler({0, 0, -std::clamp(a, -8.0f, 4.0f)});
      settings.lookatLeanTransform->SetLocalRotation(
          Slerp(settings.lookatLeanTransform->LocalRotation(), lean, Clamp01(settings.leanSpeed * step)));
    }
  }
  if (!settings.cam || !settings.crosshairTransform) return;
  screenPos = MHelper::GetCanvasPositionOfWorldObject(*settings.cam, settings.lookatTarget->Position());
  PlaceOnScreen(*settings.crosshairTransform, screenPos);
}

void PlayerRotator::OnMovingPoint() {
  recentre.Kill();
  recentre = tween::Property(
      *this, [this] { return objNextRot; }, [this](Vec3 value) { objNextRot = value; }, Vec3{}, 0.3f);
}

void PlayerRotator::PlayerCover() {
  if (settings.cameraTransforms.size() < 2 || !settings.rotatingObject) return;
  const Vec3 euler = settings.rotatingObject->LocalEuler();  // 0..360, as tuned.
  const float height = euler.y > 14 ? -0.3f : euler.x > 2 ? -0.4615385f : -0.06f;
  coverTween.Kill();
  coverTween = tween::MoveLocal(*settings.cameraTransforms[1], Axis::Y, height, 0.1f);
}

void PlayerRotator::PlayerUnCover() {
  if (settings.cameraTransforms.size() < 2) return;
  coverTween.Kill();
  coverTween = tween::MoveLocal(*settings.cameraTransforms[1], Axis::Y, 0, 0.1f);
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
  Node& mainCamera = *settings.mainCamera;
  mainCamera.SetActive(true);
  settings.weaponCamera->SetActive(true);
  handOver.Stop();
  move.Kill();
  if (settings.pathController) walkSeconds_ = settings.pathController->FirstPointDuration();
  mainCamera.SetLocalEuler(settings.startRotation);
  mainCamera.SetLocalPosition(settings.startPosition);
  move = tween::MoveLocal(mainCamera, settings.toPosition, 1).SetEase(Ease::Linear);
}

void RescueCameraController::TransitionToFps() {
  move.Kill();
  handOver.Stop();
  handOver = StartRoutine(FlyIn(walkSeconds_));
}

namespace {

/// Where the camera comes to over the walk: above and behind the officer's right shoulder, far enough back
/// that the cap stays a small part of the view.
constexpr float kChaseHeight = 2.5f, kChaseBack = 3.4f, kChaseAside = 0.5f;
/// How far behind the officer's middle the back of their head lies: the camera passing it is inside it.
constexpr float kBackOfHead = 0.45f;

}  // namespace

// A flight that ran to the eyes over the whole walk overtook the officer, whose walk stops short of the eyes,
// and aimed where the eyes were as it began, it jumped at the hand-over. So it keeps behind the officer while
// they walk, looking where the eyes look, then goes on through the head, which is hidden as it is entered,
// and hands over to the eyes' camera once it is in them.
Routine RescueCameraController::FlyIn(float walkSeconds) {
  Node& camera = *settings.mainCamera;
  Node& officer = *camera.Parent();
  const Vec3 startAt = camera.Position();
  const Quat startTurn = camera.Rotation();
  const auto behind = [&officer] {
    return officer.Position() + kUp * kChaseHeight - officer.Forward() * kChaseBack +
           officer.Right() * kChaseAside;
  };
  for (float t = 0; t < walkSeconds; t += Time::Delta()) {
    const float k = SmoothStep(0, 1, t / walkSeconds);
    const Vec3 at = Lerp(startAt, behind(), k);
    camera.SetPosition(at);
    camera.SetRotation(Slerp(
        startTurn,
        LookRotation(settings.weaponCamera->Position() + settings.weaponCamera->Forward() * 8.0f - at), k));
    co_await NextFrame();
  }
  const Vec3 throughFrom = camera.Position();
  const Quat turnFrom = camera.Rotation();
  bool inHead = false;
  for (float t = 0; t < kThroughSeconds; t += Time::Delta()) {
    const float k = Eased(Ease::OutCubic, t / kThroughSeconds);
    camera.SetPosition(Lerp(throughFrom, settings.weaponCamera->Position(), k));
    camera.SetRotation(Slerp(turnFrom, settings.weaponCamera->Rotation(), k));
    if (!inHead && Dot(camera.Position() - officer.Position(), officer.Forward()) > -kBackOfHead) {
      inHead = true;
      OnEnteringHead.Fire();
    }
    co_await NextFrame();
  }
  if (!inHead) OnEnteringHead.Fire();
  // The eyes' rig is shown only once the walk's last wait is over, which may come after the flight: until
  // then the view stays with this camera, at the eyes.
  co_await Until([this] { return settings.weaponCamera->IsActive(); });
  settings.mainCamera->SetActive(false);
}

}  // namespace kestrow::Rescue
