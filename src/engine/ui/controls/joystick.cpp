/*
 * Turns a held press into a tilt, measured from the middle of the base. OnPress notes where the
 * base rests before moving it, and OnRelease puts it back there.
 */
#include "engine/ui/controls/joystick.h"

namespace kestrow {

void Joystick::OnPress() {
  Control::OnPress();
  if (!IsHeld()) return;
  restingPlace_ = base->AnchoredPosition();
  if (const auto point = LocalPointer(); point && floating) base->CenterOn(*point);
  // Reads the tilt at once, so that a press off the middle of a fixed base counts before any
  // movement.
  OnDrag();
  pressed.Fire();
}

void Joystick::OnDrag() {
  const std::optional<Vec2> point = LocalPointer();
  if (!point || !IsHeld()) return;
  // With a base 200 wide, 50 units to the right is a tilt of 0.5; 150 units would be 1.5 and is
  // cut to 1.
  const Vec2 tilt = (*point - base->RectIn(GetNode()).Center()) / (base->Size().x / 2);
  Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void Joystick::OnRelease() {
  // Asked before Control::OnRelease clears the flag. A press that was refused has noted no resting
  // place to return to.
  if (IsHeld()) base->SetAnchoredPosition(restingPlace_);
  Control::OnRelease();
  Tilt({});
}

void Joystick::Tilt(Vec2 direction) {
  direction_ = direction;
  if (knob) knob->SetAnchoredPosition(direction * base->Size().x / 2.0f);
}

}  // namespace kestrow
