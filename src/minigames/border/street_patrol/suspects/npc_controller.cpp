/*
 * Plays a pedestrian's part in a check, an arrest and a chase, through body, face, ID card and
 * carried items. SetToTalkPosition stores the point to look at, which the turns of an arrest use
 * later. For a runner, SetToRunStart slows him to a halt in a routine, and SetToRun ends that
 * routine and sends him off at full speed. While his road is active, OnUpdate sets his speed by
 * the distance to the officer.
 */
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

Animator& NpcController::MAnimator() const { return settings.figure->BodyAnimator(); }

void NpcController::OnLevelInit() {
  // The badge is shared, so whoever needs it places it. With feet at height 0 and an amount of 2,
  // it hangs at height 2.
  if (settings.check.isVIDEO || settings.check.isRemaining)
    settings.videoBadge->SetPosition(GetNode().Position() + kUp * settings.videoIconUpAmount);
  // Taken before any turn towards the officer, so that SetToIdle can turn them back to it.
  startPosRot_ = PositionRotationValues(GetNode(), /*isLocal=*/true);
  settings.handCuffs->SetActive(false);
  for (const auto& item : settings.myContraBands) item->OnLevelInit();
  // Only a runner is sure to have the road and the dodge used below.
  if (!settings.check.isrunner) return;
  settings.runRoadController->OnLevelInit();
  settings.charCatherController->OnCharCatcherINIT();
}

void NpcController::OnLevelReset() {
  // Stopped first, since another step of SprintOff would set him moving again.
  coCurrentRunRoutine_.Stop();
  if (settings.check.isrunner) settings.runRoadController->SetMoving(false);
}

void NpcController::SetToTalkPosition(const Node& cam) {
  settings.myCollider->SetEnabled(false);
  settings.closeObj->SetActive(false);
  // Their own height is kept so that they turn without tilting: a camera at (3, 1.6, 5) and feet
  // at height 0 give (3, 0, 5).
  targetLookPos_ = {cam.Position().x, GetNode().Position().y, cam.Position().z};
  // The look point is stored even for those who stay as they are, because TurnRound needs it if
  // they are arrested.
  if (settings.isDontTurnToFaceCop) return;
  MAnimator().SetTrigger("ToTalk");
  SetTalking(false);
  tween::LookAt(GetNode(), targetLookPos_, 1);
}

void NpcController::OnCamFocused() {
  settings.idCard->SetIDCart(settings.myID, settings.profilePhoto);
  settings.dialog->SetConversationData(settings.myDialog);
}

void NpcController::SetTalking(bool talking) {
  MAnimator().SetBool("Face_Talk", talking);
  settings.figure->GetFace().Show(talking ? Expression::Talking : Expression::Nervous);
}

void NpcController::SetToSearch() {
  MAnimator().SetTrigger("ToSearch");
  SetTalking(false);
  for (const auto& item : settings.myContraBands) item->SetContrabandActive(true);
}

void NpcController::CloseContraband() {
  for (const auto& item : settings.myContraBands) item->CloseObject();
}

void NpcController::SetToIdle() {
  tween::RotateLocal(GetNode(), startPosRot_.Rotation, 0.5f);
  SetTalking(false);
  MAnimator().CrossFade("Idle", 0.2f);
  // SetTalking has just made the face nervous, so the final expression must come after it.
  settings.figure->GetFace().Show(IsCriminal() ? Expression::Laugh : Expression::Smile);
}

// Turns at once, unlike the one-second turn of SetToTalkPosition, which must have run before to
// set the look point.
void NpcController::TurnRound(std::string_view state) {
  GetNode().LookAt(targetLookPos_);
  MAnimator().CrossFade(state, 0.1f);
}

void NpcController::OnRemainingArrest() { TurnRound("scare"); }

void NpcController::OnHandCuffs() {
  if (settings.check.isVIDEO) LogQuest(QuestEnum::QuestID_12);
  SetTalking(false);
  TurnRound("HandCuffPose");
  settings.figure->GetFace().Show(Expression::Shock);
  settings.handCuffs->SetActive(true);
  SoundManager::Play(WhichSound::Kelepce);
}

void NpcController::SendCartMoverCop() {
  settings.handCuffs->SetActive(false);
  settings.crew->TakeAway(GetNode(), MAnimator());
}

void NpcController::SetPartner() {
  // The partner's active flag records whether they have left, so a second call doesn't fire
  // partnerLeft again.
  if (!settings.partnerNpc || !settings.partnerNpc->IsActiveSelf()) return;
  settings.partnerNpc->SetActive(false);
  partnerLeft.Fire();
}

// One share drives the road speed and the animation together: 0.5 is half of kRunSpeed with
// RunSpeed at 0.5, and 0 also stops the movement.
void NpcController::SetRunSpeed(float share) {
  settings.runRoadController->SetSpeed(kRunSpeed * share);
  settings.runRoadController->SetMoving(share > 0);
  MAnimator().SetFloat("RunSpeed", share);
}

void NpcController::SetToRunStart() {
  settings.runRoadController->SetRunPath();
  SetTalking(false);
  settings.charCatherController->OnCharCatcherStart();
  coCurrentRunRoutine_ = StartRoutine(SprintOff());
}

// He stops a little way off, so that he is still in sight while the chase offer is open.
Routine NpcController::SprintOff() {
  // The share falls evenly, to 0.75 after a quarter of the time. The last pass still leaves a
  // little speed, so the call after the loop brings it to exactly 0.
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
  // Off since SetToTalkPosition.
  settings.myCollider->SetEnabled(true);
}

void NpcController::OnUpdate() {
  if (!settings.check.isrunner || !settings.runRoadController->isActive()) return;
  settings.runRoadController->MoveOnPath();
  const float lead = Distance(GetNode().Position(), settings.officer->Position());
  // With distances 2 to 10 and speeds 4 to 8, a lead of 6 gives 6, and a lead of 20 is clamped to
  // 8. With the distances reversed, a lead of 2 gives 8.
  settings.runRoadController->SetSpeed(QivUtils::Remap(lead, settings.distanceMin, settings.distanceMax,
                                                       settings.speedMin, settings.speedMax, /*clamp=*/true));
}

void NpcController::OnJumpCatched() { settings.charCatherController->SetJump(); }

void NpcController::OnJumpEscaped() {
  Node& model = settings.figure->GetNode();
  // Only the model runs on, 8 units in 2.5 seconds, while this node and its collider stay behind.
  tween::Move(model, model.Position() + model.Forward() * 8.0f, 2.5f);
}

}  // namespace kestrow::CopPatrol
