#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "core/util/view/camera_helpers.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/common/position_rotation_holder.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/needs/quests.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kCuffedSeconds = 1.5f;
constexpr float kRunnerReturnSeconds = 0.5f;
/// From the side, for the leap that ends a chase.
const PositionRotationHolder kCinematicCamPosRot{{-6.34f, 4.62f, 1.87f}, {30, 105, 0}};

}  // namespace

bool CamController::SetToArrest() {
  isActive_ = false;
  LogQuest(QuestEnum::QuestID_2);
  CloseContraband();
  if (selectedNpc_->isrunner) {
    ArrestRunner();
    return true;
  }
  BubbleWrap::Execute([this] { ArrestNotRunner(); });
  ReportWanted();
  return false;
}

void CamController::ReportWanted() const {
  if (selectedNpc_->wantedID) GameManager::instance->SetWantedPersonCaptured(*selectedNpc_->wantedID);
}

void CamController::RemainingArrestRePos() {
  selectedNpc_->SetPartner();
  selectedNpc_->OnRemainingArrest();
}

void CamController::ArrestNotRunner() {
  selectedNpc_->OnHandCuffs();
  After(kCuffedSeconds, [this] { TakeAway(); });
}

void CamController::TakeAway() {
  selectedNpc_->SendCartMoverCop();
  ReturnTo(onCameraFocusPosRot_, 0.35f).OnComplete([this] {
    if (selectedNpc_->isLastNPC) return EndLevel();
    AdManager::ShowIntersititial({.inLevelAds = true}, [self = Handle(this)] {
      if (self) self->OnArrestNotRunnerContinue();
    });
  });
  takenAway.Fire();
}

void CamController::OnArrestNotRunnerContinue() {
  if (selectedNpc_) selectedNpc_->SetPartner();
  WalkOn();
}

void CamController::ArrestRunner() {
  selectedNpc_->SetToRunStart();
  const bool hasOwnSpot = positionByCharacter->IsActiveForSelectedCharacter();
  const Vec3 spot = hasOwnSpot ? positionByCharacter->CameraPosition() : startPosRot_.Position;
  ReturnTo({spot, startPosRot_.Rotation}, kRunnerReturnSeconds).OnComplete([=, this] {
    startPosRot_.ReSetTransformValues(GetNode(), /*isLocal=*/true);
    if (hasOwnSpot) tween::MoveLocal(GetNode(), spot, kRunnerReturnSeconds);
    OfferChase();
  });
}

void CamController::OfferChase() {
  GameManager::instance->RequestEndGame(/*isRunning=*/true);
  if (DataModel::FtueStreetCopEndGameSelected) return;
  DataModel::FtueStreetCopEndGameSelected = true;
  report::Ftue(report::FtueStep::StreetCopEndGameSelect);
}

void CamController::OnContinueRunPressed() {
  if (selectedNpc_) selectedNpc_->SetToRun();
}

void CamController::CameraShake() { tween::ShakePosition(GetNode(), Vec3(0.15f), 0.1f); }

void CamController::SetToJumpCatch() {
  kCinematicCamPosRot.ApplyTo(GetNode());
  selectedNpc_->OnJumpCatched();
  ReportWanted();
}

void CamController::SetToJumpFail() {
  selectedNpc_->OnJumpEscaped();
  kCinematicCamPosRot.ApplyTo(GetNode());
  tween::Field(*mCamera, &Camera::fieldOfView, 90.0f, 0.6f);
}

}  // namespace kestrow::CopPatrol
