/*
 * Sets the caller's face and stance and the officer's face from one shared answer event. Both
 * components join it when enabled and leave it when disabled, so a hidden one doesn't react to
 * answers.
 */
#include "minigames/airport/hijack/hijack_faces.h"

#include "minigames/airport/hijack/hijack_events.h"

namespace kestrow::Hijack {
namespace {

constexpr float kFaceFade = 0.1f;
constexpr float kSmile = 0.5f;

}  // namespace

void HijackFaceAnimator::OnEnable() {
  HijackEvents::ChooseConfirmed.Add(*this, &HijackFaceAnimator::SetAnimations);
  if (faceAnimator) faceAnimator->CrossFade("DrunkBlink", kFaceFade);
  if (animator) animator->SetFloat("Relax", 0);
}

void HijackFaceAnimator::OnDisable() { HijackEvents::ChooseConfirmed.RemoveAllOf(*this); }

void HijackFaceAnimator::SetAnimations(bool isCalm) {
  // Needs both animators: with one missing, neither face nor body changes, whereas OnEnable sets
  // whichever is there.
  if (!faceAnimator || !animator) return;
  faceAnimator->SetFloat("Smile", isCalm ? kSmile : 0);
  faceAnimator->CrossFade(isCalm ? "Smile" : "NAngry", kFaceFade);
  animator->SetFloat("Relax", isCalm ? 0 : 1);
}

void HijackPoliceFaceAnim::OnEnable() {
  HijackEvents::ChooseConfirmed.Add(*this, &HijackPoliceFaceAnim::MakeMimic);
}

void HijackPoliceFaceAnim::OnDisable() { HijackEvents::ChooseConfirmed.RemoveAllOf(*this); }

void HijackPoliceFaceAnim::MakeMimic(bool isCalm) {
  if (faceAnimator) faceAnimator->SetFloat("Status", isCalm ? 0 : 1);
}

}  // namespace kestrow::Hijack
