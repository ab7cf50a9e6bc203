/*
 * Trails a car by easing toward its position plus the current offset. OnUpdate works out the next
 * position and OnLateUpdate applies it, but only while setCarPosition is true. The talk view and
 * the shake clear that flag to take the camera over; ReturnToCar, or the end of a shake, sets it
 * again.
 */
#include "minigames/border/read_plate/car_plate_cam.h"

#include "art/vehicles/blueprint.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"

namespace kestrow::CarPlateCheck {
namespace {

constexpr float kShakeSeconds = 0.15f, kShakeStrength = 0.25f;
constexpr float kHandCuffsSeconds = 1;

}  // namespace

void CarPlateCamController::OnLevelInit() {
  Node& camera = GetNode();
  startPosRot = PositionRotationValues(camera, true);
  newPosition = camera.Position();
  setCarPosition = true;
  carFollowOffset = settings.minSpeedOffset;
}

void CarPlateCamController::OnLevelReset() {
  tween::Kill(GetNode());
  startPosRot.ReSetTransformValues(GetNode(), true);
}

void CarPlateCamController::OnUpdate() {
  const Vec3 goal = settings.carTransform->Position() + carFollowOffset;
  // At followSpeed 4 and a 0.02 s frame this covers 8% of the remaining gap; the clamp stops a
  // long frame from overshooting.
  newPosition = Lerp(GetNode().Position(), goal, Clamp01(settings.followSpeed * Time::Delta()));
}

void CarPlateCamController::OnLateUpdate() {
  if (setCarPosition) GetNode().SetPosition(newPosition);
}

void CarPlateCamController::GetCameraToCar(Node& seat) {
  setCarPosition = false;
  Node& camera = GetNode();
  tween::Kill(camera);
  // The seated figure's height in the world: the seat is scaled to the cabin, which differs by kind.
  const float seated = kSeatedFigureHeight * seat.Scale().y;
  const Vec3 at = seat.Position();
  // The road lies on the driver's left, the way the car faces.
  const Vec3 out = Normalized(Vec3{-seat.Forward().z, 0, seat.Forward().x});
  // A seat facing +z gives an out of (-1, 0, 0), so the camera stands 3.9 toward -x and 0.6 toward
  // +z.
  camera.SetPosition(at + out * kTalkOut + seat.Forward() * kTalkAhead +
                     kUp * (seated * kFaceHeight + kTalkRise));
  camera.LookAt(at + kUp * (seated * kLookHeight));
  SoundManager::StopRandom(WhichSound::Punches);
}

void CarPlateCamController::OnNpcHandCuffs() {
  Node& camera = GetNode();
  // Relative to the talk view, so following must already be off, or OnLateUpdate would overwrite
  // the tween.
  tween::Move(camera, camera.Position() + kHandCuffsMove, kHandCuffsSeconds).SetEase(Ease::InOutSine);
}

void CarPlateCamController::CameraShake() {
  setCarPosition = false;
  Node& camera = GetNode();
  const Vec3 at = camera.LocalPosition();
  tween::ShakePosition(camera, Vec3(kShakeStrength), kShakeSeconds, {.vibrato = 10, .randomness = 90})
      .OnComplete([this, at] {
        // Undoes any leftover shake, then refreshes newPosition so that following resumes from
        // here and not from a stale point.
        GetNode().SetLocalPosition(at);
        newPosition = GetNode().Position();
        setCarPosition = true;
      });
}

void CarPlateCamController::ReturnToCar() {
  Node& camera = GetNode();
  tween::Kill(camera);
  startPosRot.ReSetTransformValues(camera, true);
  // At the start pose's angle, behind the police car where it has got to.
  camera.SetPosition(settings.carTransform->Position() + settings.minSpeedOffset);
  newPosition = camera.Position();
  carFollowOffset = settings.minSpeedOffset;
  setCarPosition = true;
}

}  // namespace kestrow::CarPlateCheck
