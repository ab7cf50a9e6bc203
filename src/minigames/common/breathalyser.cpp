/*
 * Moves and animates the scene's parts through their handles, which must be set first. Between
 * calls it remembers only the moving part's built size.
 */
#include "minigames/common/breathalyser.h"

#include "art/ui/text.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr int kTextDrunk = 289;
constexpr int kTextSober = 290;

}  // namespace

void Breathalyser::Hide() const {
  SetShown(false);
  parts.dizzMeterText->GetNode().SetActive(false);
}

void Breathalyser::PopIn() {
  Node& body = Moving();
  // Read from the node on the first call only: at a later one the part may still be growing, and
  // its scale of the moment would become the size it grows to.
  const Vec3 built = builtScale_.value_or(body.LocalScale());
  builtScale_ = built;
  body.SetLocalScale(0);
  tween::Scale(body, built, times.popIn).SetEase(Ease::OutBounce);
}

void Breathalyser::Rest() const {
  parts.dizzyMeterAnimator->Play("Idle");
  parts.rest.ApplyTo(Moving());
}

void Breathalyser::ShowVerdict(bool drunk) const {
  parts.dizzyMeterAnimator->Play(drunk ? "ToRed" : "ToGreen");
  kit::Text(drunk ? kTextDrunk : kTextSober).ShowOn(*parts.dizzMeterText);
  parts.dizzMeterText->GetNode().SetActive(true);
}

void Breathalyser::HoldVerdict(bool drunk) const { parts.dizzyMeterAnimator->Play(drunk ? "Red" : "Green"); }

void Breathalyser::ClearVerdict() const {
  parts.dizzyMeterAnimator->Play("Idle");
  parts.dizzMeterText->GetNode().SetActive(false);
}

void Breathalyser::GoBack(Action onStart, Action onComplete) const {
  Node& body = Moving();
  // Both tweens share a delay and a length, so `onStart` on this one and `onComplete` on the turn
  // bracket the whole return.
  const Tween back = tween::MoveLocal(body, parts.rest.position, times.backSeconds).SetDelay(times.backAfter);
  if (onStart) back.OnStart(std::move(onStart));
  tween::RotateLocal(body, parts.rest.rotation, times.backSeconds)
      .SetDelay(times.backAfter)
      .OnComplete(std::move(onComplete));
}

}  // namespace kestrow
