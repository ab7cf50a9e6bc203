#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"

namespace kestrow::HandSearch {
namespace {

constexpr float kComeSeconds = 0.5f;
constexpr float kVibrateEvery = 0.3f, kFillSoundEvery = 0.15f;

}  // namespace

void XrayKabinHandSearch::OnCreate() { handAnimator = GetNode().Find<Animator>(Among::All); }

void XrayKabinHandSearch::StartHand(Vec3 camStartLocalPosition, Vec3 comingFrom) {
  Node& hands = *dragMovementData.dragObject;
  hands.SetActive(true).SetPosition(comingFrom);
  tween::MoveLocal(hands, camStartLocalPosition, kComeSeconds).OnComplete([this, camStartLocalPosition] {
    Resetter();
    SetHandsActiveness(false);
    SetHandsActiveness(true);
    startPos = camStartLocalPosition;
    isActive_ = true;
    SetDragSettings();
  });
}

void XrayKabinHandSearch::Resetter() {
  fillTimer = 0;
  fillCompleted = false;
  isDetected = false;
}

void XrayKabinHandSearch::SetHandsActiveness(bool active) {
  for (const Handle<Node>& hand : hands) hand->SetActive(active);
}

void XrayKabinHandSearch::SetDragSettings() {
  const DragMovementData& data = dragMovementData;
  const Vec3 at = data.dragObject->LocalPosition();
  drag.emplace(data.dragObject, DragMovement::Options{.xMin = at.x + data.xMin,
                                                      .xMax = at.x + data.xMax,
                                                      .yMin = at.y + data.yMin,
                                                      .yMax = at.y + data.yMax,
                                                      .interpolationDivider = data.interpolationDivider,
                                                      .interpolationSpeed = data.interpolationSpeed,
                                                      .movementType = data.moveType});
}

void XrayKabinHandSearch::OnUpdate() {
  if (Searching() && drag) drag->MyUpdate();
}

void XrayKabinHandSearch::OnPhysicsStep() {
  if (!Searching() || !drag) return;
  drag->MyPhysicsStep();
  if (handAnimator) handAnimator->SetBool("SetSearch", drag->IsInputDown());
}

void XrayKabinHandSearch::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(TargetTag) || !Searching() || !Pointer::IsHeld()) return;
  isDetected = true;
  fillBarUI->SetActive(true);
}

void XrayKabinHandSearch::OnTriggerStay(Collider& other) {
  if (!other.HasTag(TargetTag) || !Searching() || !isDetected) return;
  Helper::VibrateSeries(VibrationType::Medium, kVibrateEvery);
  SoundManager::PlaySeries(WhichSound::BarFill, kFillSoundEvery);
  fillBarUI->FillImage(fillTimer);
  fillTimer = Clamp01(fillTimer + Time::PhysicsStep() * fillSpeed);
  if (fillTimer >= 1) FillCompleted(other);
}

void XrayKabinHandSearch::OnTriggerExit(Collider& other) {
  if (!other.HasTag(TargetTag) || !Searching()) return;
  fillBarUI->SetActive(false);
  fillTimer = 0;
  SoundManager::Stop(WhichSound::BarFill);
}

void XrayKabinHandSearch::FillCompleted(Collider& collider) {
  fillTimer = 0;
  collider.GetNode().SetActive(false);
  fillBarUI->SetActive(false);
  if (handAnimator) handAnimator->SetBool("SetSearch", false);
  SoundManager::Play(WhichSound::FindItem);
  const auto& place = collider.GetNode().Require<XrayKabin::XrayKabinCollider>();
  isActive_ = menManager->OnRayTriggerEnter(place.GetItem(), place.ItemPos(), GetNode().Position());
}

}  // namespace kestrow::HandSearch
