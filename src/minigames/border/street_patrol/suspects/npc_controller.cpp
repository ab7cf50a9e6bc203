#include "minigames/border/street_patrol/suspects/npc_controller.h"

#include "art/people/figure.h"
#include "core/util/math/remap.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/police_movement_road_controller.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/border/street_patrol/suspects/take_down_crew.h"
#include "shell/needs/quests.h"

namespace kestrow::CopPatrol {

Animator& NpcController::MAnimator() const { return figure->BodyAnimator(); }

void NpcController::OnLevelInit() {
  if (isVIDEO || isRemaining) videoBadge->SetPosition(GetNode().Position() + kUp * videoIconUpAmount);
  startPosRot_ = PositionRotationValues(GetNode(), /*isLocal=*/true);
  handCuffs->SetActive(false);
  for (const auto& item : myContraBands) item->OnLevelInit();
  if (!isrunner) return;
  runRoadController->OnLevelInit();
  charCatherController->OnCharCatcherINIT();
}

void NpcController::OnLevelReset() {
  coCurrentRunRoutine_.Stop();
  if (isrunner) runRoadController->isActive = false;
}

void NpcController::SetToTalkPosition(const Node& cam) {
  myCollider->SetEnabled(false);
  closeObj->SetActive(false);
  targetLookPos_ = {cam.Position().x, GetNode().Position().y, cam.Position().z};
  if (isDontTurnToFaceCop) return;
  MAnimator().SetTrigger("ToTalk");
  SetTalking(false);
  tween::LookAt(GetNode(), targetLookPos_, 1);
}

void NpcController::OnCamFocused() {
  idCard->SetIDCart(myID, profilePhoto);
  dialog->SetConversationData(myDialog);
}

void NpcController::SetTalking(bool talking) {
  MAnimator().SetBool("Face_Talk", talking);
  figure->GetFace().Show(talking ? Expression::Talking : Expression::Nervous);
}

void NpcController::SetToSearch() {
  MAnimator().SetTrigger("ToSearch");
  SetTalking(false);
  for (const auto& item : myContraBands) item->SetContrabandActive(true);
}

void NpcController::CloseContraband() {
  for (const auto& item : myContraBands) item->CloseObject();
}

void NpcController::SetToIdle() {
  tween::RotateLocal(GetNode(), startPosRot_.Rotation, 0.5f);
  SetTalking(false);
  MAnimator().CrossFade("Idle", 0.2f);
  figure->GetFace().Show(IsCriminal() ? Expression::Laugh : Expression::Smile);
}

void NpcController::TurnRound(std::string_view state) {
  GetNode().LookAt(targetLookPos_);
  MAnimator().CrossFade(state, 0.1f);
}

void NpcController::OnRemainingArrest() { TurnRound("scare"); }

void NpcController::OnHandCuffs() {
  if (isVIDEO) LogQuest(QuestEnum::QuestID_12);
  SetTalking(false);
  TurnRound("HandCuffPose");
  figure->GetFace().Show(Expression::Shock);
  handCuffs->SetActive(true);
  SoundManager::Play(WhichSound::Kelepce);
}

void NpcController::SendCartMoverCop() {
  handCuffs->SetActive(false);
  crew->TakeAway(GetNode(), MAnimator());
}

void NpcController::SetPartner() {
  if (!partnerNpc || !partnerNpc->IsActiveSelf()) return;
  partnerNpc->SetActive(false);
  partnerLeft.Fire();
}

void NpcController::SetRunSpeed(float share) {
  runRoadController->currentSpeed = kRunSpeed * share;
  runRoadController->isActive = share > 0;
  MAnimator().SetFloat("RunSpeed", share);
}

void NpcController::SetToRunStart() {
  runRoadController->SetRunPath();
  SetTalking(false);
  charCatherController->OnCharCatcherStart();
  coCurrentRunRoutine_ = StartRoutine(SprintOff());
}

// He stops a little way off, so that he is still in sight while the chase offer is open.
Routine NpcController::SprintOff() {
  for (float elapsed = 0; elapsed < kWindDownSeconds; elapsed += Time::Delta()) {
    SetRunSpeed(1 - elapsed / kWindDownSeconds);
    co_await NextFrame();
  }
  SetRunSpeed(0);
}

void NpcController::SetToRun() {
  // The offer can be answered before he has stopped.
  coCurrentRunRoutine_.Stop();
  SetRunSpeed(1);
  myCollider->SetEnabled(true);
}

void NpcController::OnUpdate() {
  if (!isrunner || !runRoadController->isActive) return;
  runRoadController->MoveOnPath();
  const float lead = Distance(GetNode().Position(), officer->Position());
  runRoadController->currentSpeed =
      QivUtils::Remap(lead, distanceMin, distanceMax, speedMin, speedMax, /*clamp=*/true);
}

void NpcController::OnJumpCatched() { charCatherController->SetJump(); }

void NpcController::OnJumpEscaped() {
  Node& model = figure->GetNode();
  tween::Move(model, model.Position() + model.Forward() * 8.0f, 2.5f);
}

}  // namespace kestrow::CopPatrol
