#include "minigames/border/read_plate/car_plate_npc.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/border/read_plate/car_plate_search_manager.h"

namespace kestrow::CarPlateCheck {
namespace {

/// The head's aim, as the driver looks up from the wheel at the officer by the window.
const Vec3 kAimOffset{15, 5, 0};
/// Beside the car, so that a figure that sat in it stands on the road.
constexpr float kGroundY = 0;

}  // namespace

void CarPlateSelectableNpc::OnLevelInit() {
  Node& body = GetNode();
  if (!mParent) mParent = *body.Parent();
  SetRigLayer(true);
  startPosRot = PositionRotationValues(body, true);
  settings.handCuffs->SetActive(false);
  body.SetActive(false);
}

void CarPlateSelectableNpc::OnLevelReset() {
  Node& body = GetNode();
  SetRigLayer(true);
  body.SetActive(false);
  settings.handCuffs->SetActive(false);
  if (mParent && body.Parent() != mParent.Get()) body.SetParent(*mParent, Keep::LocalPose);
  startPosRot.ReSetTransformValues(body, true);
}

void CarPlateSelectableNpc::OnNPCSelected() {
  GetNode().SetActive(true);
  SoundManager::PlayRandom(WhichSound::Talk);
  Animator& animator = *settings.mAnimator;
  animator.Play("Idle");
  animator.Play(kTalkState, {.layer = 1});
}

void CarPlateSelectableNpc::SetRigLayer(bool on) {
  Rig& rig = *settings.mRig;
  rig.SetEnabled(on);
  if (rigPrepared_ && rig.weight != 0) return;
  rig.weight = 1;
  Node& first = *rig.GetNode().Children().front();
  if (auto* aim = first.Find<AimConstraint>()) {
    if (!aim->sources.empty()) aim->sources.front().weight = 1;
    aim->offset = kAimOffset;
    aim->weight = 1;
    aim->limit = 180;
  }
  rigPrepared_ = true;
}

std::string CarPlateSelectableNpc::PlayArrest() {
  Node& body = GetNode();
  body.SetLocalEuler({0, -90, 0});
  const Vec3 forward = body.Forward();
  body.SetPosition({settings.arrestPos + forward.x * 2, kGroundY, body.Position().z});
  SetRigLayer(false);
  settings.mAnimator->Play(kQuietLayer, {.layer = 1});
  SoundManager::PlayRandom(WhichSound::MaleNo);
  const std::string move = settings.searchManager->SetCapturePolice(body, forward);
  settings.mAnimator->Play(move);
  return move;
}

void FightCharAnimEvent::OnStepAnimationEvent() {
  SoundManager::PlayRandom(WhichSound::Punches);
  Helper::Vibrate(VibrationType::Medium);
}

void CarPlateSelectableNpcsManager::OnLevelInit() {
  for (const Handle<CarPlateSelectableNpc>& npc : selectableNpcs) npc->OnLevelInit();
}

void CarPlateSelectableNpcsManager::OnLevelReset() {
  for (const Handle<CarPlateSelectableNpc>& npc : selectableNpcs) npc->OnLevelReset();
}

}  // namespace kestrow::CarPlateCheck
