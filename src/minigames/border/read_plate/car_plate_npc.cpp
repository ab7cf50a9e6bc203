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
  // Where he will stand: turned to the road, two along his new forward from the arrest spot.
  const Quat parent = body.Parent() ? body.Parent()->Rotation() : Quat(1, 0, 0, 0);
  const Vec3 forward = parent * FromEuler({0, -90, 0}) * kForward;
  const Vec3 at{settings.arrestPos + forward.x * 2, kGroundY, body.Position().z};
  CarPlateSearchManager& manager = *settings.searchManager;
  const TakeDownMove move = manager.PickCaptureMove();
  // He waits in his seat for the officer, who comes for him.
  manager.BringCapturePolice(body, at, forward, move, [self = Handle(this), at, move] {
    if (self && self->GetNode().IsActiveSelf()) self->StepOut(at, move);
  });
  return std::string(StateOf(move));
}

void CarPlateSelectableNpc::StepOut(Vec3 at, TakeDownMove move) {
  Node& body = GetNode();
  body.SetLocalEuler({0, -90, 0});
  body.SetPosition(at);
  SetRigLayer(false);
  settings.mAnimator->Play(kQuietLayer, {.layer = 1});
  SoundManager::PlayRandom(WhichSound::MaleNo);
  settings.searchManager->SetCapturePolice(body, *settings.mAnimator, move);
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
