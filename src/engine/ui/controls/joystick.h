#pragma once

#include "engine/ui/controls/control.h"

namespace kestrow {

/// A thumb stick. Its rect is the area that takes the press; `IsHeld` tells whether it has one.
class Joystick final : public Control {
 public:
  Handle<RectTransform> base;  ///< A child. Half its width is full tilt.
  Handle<RectTransform> knob;  ///< A child of the base, anchored in its middle.
  bool floating = true;        ///< The base jumps under the press and returns on release.
  Event<> pressed;

  /// Of length 1 at most; zero when let go.
  Vec2 Direction() const { return direction_; }

  bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }

 private:
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void Tilt(Vec2 direction);

  Vec2 direction_;
  Vec2 restingPlace_;
};

}  // namespace kestrow
