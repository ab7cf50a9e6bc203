#pragma once

#include "engine/ui/controls/control.h"

namespace kestrow {

/// A number in a range, 0 to 1 at first. One that is not interactable is a progress bar.
class Slider final : public ValueControl<float> {
 public:
  enum class Direction { Rightwards, Leftwards, Upwards, Downwards };

  Direction direction = Direction::Rightwards;
  bool wholeNumbers = false;
  /// Both optional, and moved by their anchors: the fill spans its parent up to the value, and the knob
  /// sits at the value in its own parent, against which the pointer is measured too.
  Handle<RectTransform> fill;
  Handle<RectTransform> knob;

  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);
  /// Where the value lies in the range, 0 to 1.
  float Fraction() const { return InverseLerp(min_, max_, Value()); }

  bool Takes(Gesture gesture) const override;

 private:
  void OnEnable() override { ShowValue(); }
  void OnPress() override;
  void OnDrag() override { FollowPointer(); }
  float Admit(float value) const override;
  void ShowValue() override;

  int Axis() const { return direction == Direction::Upwards || direction == Direction::Downwards; }
  bool IsReversed() const { return direction == Direction::Leftwards || direction == Direction::Downwards; }
  void FollowPointer();

  float min_ = 0;
  float max_ = 1;
};

}  // namespace kestrow
