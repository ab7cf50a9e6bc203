/*
 * Stages what follows an arrest. `SetToArrest` parts two ways: a suspect who stays is cuffed and
 * taken away while the camera returns to where it left the officer, and a runner sprints off while
 * it returns to its start. Both end in `ComeBack`, which tells the rules. A chase goes on through
 * `OnChaseContinued`, and `OnLeapt` shows its end from a fixed side view.
 */
#include "core/util/bubble_wrap.h"
#include "core/util/view/camera_helpers.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kCuffedSeconds = 1.5f;
constexpr float kRunnerReturnSeconds = 0.5f;
/// From the side, for the leap that ends a chase.
const PositionRotationHolder kCinematicCamPosRot{{-6.34f, 4.62f, 1.87f}, {30, 105, 0}};

}  // namespace

void CamController::SetToArrest(bool runs) {
  isActive_ = false;
  CloseContraband();
  if (runs) return ArrestRunner();
  // Not set for a runner; `OnWalkingOn` reads and clears it.
  hasCuffed_ = true;
  BubbleWrap::Execute([this] { ArrestNotRunner(); });
}

void CamController::RemainingArrestRePos() {
  GetCurrentNpc()->SetPartner();
  GetCurrentNpc()->OnRemainingArrest();
}

void CamController::ArrestNotRunner() {
  GetCurrentNpc()->OnHandCuffs();
  After(kCuffedSeconds, [this] { TakeAway(); });
}

void CamController::TakeAway() {
  GetCurrentNpc()->SendCartMoverCop();
  ReturnTo(onCameraFocusPosRot_, 0.35f).OnComplete([this] { ComeBack(); });
  takenAway.Fire();
}

void CamController::ArrestRunner() {
  GetCurrentNpc()->SetToRunStart();
  const bool hasOwnSpot = settings.positionByCharacter->IsActiveForSelectedCharacter();
  // A character's own spot replaces the position alone; the rotation stays that of the start.
  const Vec3 spot = hasOwnSpot ? settings.positionByCharacter->CameraPosition() : startPosRot_.Position;
  ReturnTo({spot, startPosRot_.Rotation}, kRunnerReturnSeconds).OnComplete([=, this] {
    startPosRot_.ReSetTransformValues(GetNode(), /*isLocal=*/true);
    // `ComeBack` does not wait for this second move, so the rules hear as the first one ends,
    // after 0.5 s.
    if (hasOwnSpot) tween::MoveLocal(GetNode(), spot, kRunnerReturnSeconds);
    ComeBack();
  });
}

void CamController::OnChaseContinued() {
  if (const Handle<NpcControllerBase> runner = GetCurrentNpc()) runner->SetToRun();
}

void CamController::CameraShake() { tween::ShakePosition(GetNode(), Vec3(0.15f), 0.1f); }

void CamController::OnLeapt(bool catches) { catches ? SetToJumpCatch() : SetToJumpFail(); }

void CamController::SetToJumpCatch() {
  kCinematicCamPosRot.ApplyTo(GetNode());
  GetCurrentNpc()->OnJumpCatched();
}

void CamController::SetToJumpFail() {
  GetCurrentNpc()->OnJumpEscaped();
  kCinematicCamPosRot.ApplyTo(GetNode());
  // Widens the view to 90 over 0.6 s; `OnLevelInit` sets it to 60 again.
  tween::Field(*settings.mCamera, &Camera::fieldOfView, 90.0f, 0.6f);
}

}  // namespace kestrow::CopPatrol
