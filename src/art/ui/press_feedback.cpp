/*
 * Animates a control's body with a damped spring that follows whether the control is held, and
 * fades it to grey while it is not interactable. OnLateUpdate advances the state and Show applies
 * it to the body, plate and content. AddPressBody creates the body and attaches the component.
 */
#include "art/ui/press_feedback.h"

#include "engine/ui/group.h"

namespace kestrow::kit {
namespace {

// A spring stepped once a frame.
constexpr float kStiffness = 0.3f;
constexpr float kSpeedKept = 0.62f;
constexpr float kGreyPerFrame = 0.08f;

constexpr float kSqueeze = 0.05f;
constexpr float kShareOfLipSunk = 0.75f;

}  // namespace

void PressFeedback::OnEnable() {
  control_ = GetNode().Require<Control>();
  // A control hidden while pressed comes back at rest, and its grey starts at the target without a
  // fade.
  pressed_ = speed_ = 0;
  grey_ = WantedGrey();
  // Adding the component may enable it before AddPressBody has set `body`.
  if (body) Show();
}

void PressFeedback::OnLateUpdate() {
  const float wanted = control_->IsHeld() ? 1 : 0;
  if (pressed_ == wanted && grey_ == WantedGrey()) return;
  // From rest, a press gives 0.3, 0.70, then 1.03 on successive frames: it overshoots and settles
  // back.
  speed_ = speed_ * kSpeedKept + (wanted - pressed_) * kStiffness;
  pressed_ += speed_;
  // Speed and distance must both be small, or the spring would stop while passing its target.
  // Snapping makes the equality test above hold, which ends the work.
  if (std::abs(speed_) + std::abs(wanted - pressed_) < 0.01f) pressed_ = wanted;
  grey_ = MoveTowards(grey_, WantedGrey(), kGreyPerFrame);
  Show();
}

float PressFeedback::WantedGrey() const { return greyWhenOff && !control_->interactable ? 1 : 0; }

void PressFeedback::Show() {
  body->SetLocalScale(1 - kSqueeze * pressed_).GetOrAdd<Group>().greyscale = grey_;
  if (!plate) return;
  // Clamped, so the overshoot shows in the scale but the face never sinks past three quarters of
  // the lip.
  plate->sunk = plate->style.lip * kShareOfLipSunk * Clamp01(pressed_);
  // Content moves by the change since the last call, not to a fixed place, so its own layout
  // offset is kept.
  const float step = plate->sunk - std::exchange(sunk_, plate->sunk);
  if (content) content->SetAnchoredPosition(content->AnchoredPosition() - Vec2(0, step));
}

Node& AddPressBody(Control& control) {
  Node& body = AddRect(control.GetNode(), "Body");
  control.GetNode().Add<PressFeedback>().body = body;
  const Vec2 size = control.GetRect().Size();
  if (const float least = std::min(size.x, size.y); least > 0) {
    // Half the shortfall, since the margin counts on both sides. A control without a size keeps
    // the margin it had.
    control.touchMargin = std::max(kSmallestTouch - least, 0.0f) / 2;
  }
  return body;
}

}  // namespace kestrow::kit
