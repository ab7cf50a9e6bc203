#include "minigames/border/pull_over/pull_over_dizzy_meter.h"

#include "art/ui/text.h"
#include "engine/tween/tweens.h"

namespace kestrow::PullOver {
namespace {

constexpr int kTextDrunk = 289;
constexpr int kTextSober = 290;
constexpr float kMeterPopSeconds = 0.5f;
constexpr float kToMouthSeconds = 0.5f;
constexpr float kMeterBackAfter = 3, kMeterBackSeconds = 0.5f;

}  // namespace

void PullOverDizzyMeter::ResetDizzyMeter() {
  SetActiveness(false);
  dizzMeterText->GetNode().SetActive(false);
}

void PullOverDizzyMeter::OpenDizzyMeter() {
  SetActiveness(false);
  dizzMeterText->SetText("");
  Node& body = *dizzyMeterTransform;
  tween::Kill(body);
  const Vec3 target = builtScale_.value_or(body.LocalScale());
  builtScale_ = target;
  body.SetLocalScale(0);
  tween::Scale(body, target, kMeterPopSeconds).SetEase(Ease::OutBounce);
  SetActiveness(true);
  dizzyMeterAnimator->Play("Idle");
  dizzyMeterPositionRotation.ApplyTo(body);
}

void PullOverDizzyMeter::PlayAnimation(bool toRed) {
  dizzMeterText->GetNode().SetActive(true);
  dizzyMeterAnimator->Play(toRed ? "ToRed" : "ToGreen");
  kit::Text(toRed ? kTextDrunk : kTextSober).ShowOn(*dizzMeterText);
}

void PullOverDizzyMeter::OpenStaticAnimation(bool toRed) {
  dizzyMeterAnimator->Play(toRed ? "Red" : "Green");
}

void PullOverDizzyMeter::MovementAnimaiton(Vec3 position, Vec3 rotation, Action arrived) {
  Node& body = *dizzyMeterTransform;
  tween::Move(body, position, kToMouthSeconds).OnComplete(std::move(arrived));
  tween::Rotate(body, rotation, kToMouthSeconds);
}

void PullOverDizzyMeter::LocalMovementAnimaiton(Action onStart, Action onComplete) {
  Node& body = *dizzyMeterTransform;
  tween::MoveLocal(body, dizzyMeterPositionRotation.position, kMeterBackSeconds)
      .SetDelay(kMeterBackAfter)
      .OnStart(std::move(onStart));
  tween::RotateLocal(body, dizzyMeterPositionRotation.rotation, kMeterBackSeconds)
      .SetDelay(kMeterBackAfter)
      .OnComplete(std::move(onComplete));
}

}  // namespace kestrow::PullOver
