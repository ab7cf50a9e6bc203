/*
 * Turns the pointer's place on a track into a value in FollowPointer, and the value into anchors
 * in ShowValue, where both mirror the share for a reversed direction.
 */
#include "engine/ui/controls/slider.h"

#include "engine/input/input.h"

namespace kestrow {
namespace {

// Takes its ends in either order: leftwards at 0.3, the fill comes as 1 and 0.7 and spans 0.7 to
// 1.
void Span(RectTransform& rect, int axis, float from, float to) {
  Anchors anchors = rect.GetAnchors();
  anchors.min[axis] = std::min(from, to);
  anchors.max[axis] = std::max(from, to);
  rect.SetAnchors(anchors);
}

}  // namespace

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(Value());
}

bool Slider::Takes(Gesture gesture) const { return gesture != Gesture::Wheel && interactable; }

void Slider::OnPress() {
  Control::OnPress();
  FollowPointer();
}

float Slider::Admit(float value) const {
  if (std::isnan(value)) return min_;
  // The range has the last word: 2.6 in a range of 0 to 2.7 rounds to 3 and comes back as 2.7.
  return Clamp(wholeNumbers ? Round(value) : value, min_, max_);
}

void Slider::ShowValue() {
  const float place = IsReversed() ? 1 - Fraction() : Fraction();
  if (fill) Span(*fill, Axis(), IsReversed() ? 1 : 0, place);
  if (knob) Span(*knob, Axis(), place, place);
}

void Slider::FollowPointer() {
  const RectTransform& track = knob ? RectOf(*knob->GetNode().Parent()) : GetRect();
  const std::optional<Vec2> point = track.FromScreen(Pointer::Position());
  if (!point || !IsInteractable()) return;
  const Rect rect = track.LocalRect();
  const float place = InverseLerp(rect.min[Axis()], rect.max[Axis()], (*point)[Axis()]);
  SetValue(Lerp(min_, max_, IsReversed() ? 1 - place : place));
}

}  // namespace kestrow
