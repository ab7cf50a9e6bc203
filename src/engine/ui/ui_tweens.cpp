/*
 * Builds tweens that take a UI property to a target value over some seconds, either through a
 * getter and a setter or straight on a field. The rect tweens run on the rect's node and reach the
 * rect through a handle; the others run on the component itself.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

namespace kestrow::tween {

Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds) {
  return Property(
      rect.GetNode(), [rect = Handle(rect)] { return rect->AnchoredPosition(); },
      [rect = Handle(rect)](Vec2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}

Tween MoveAnchored(RectTransform& rect, Axis axis, float to, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  const auto set = [rect = Handle(rect), index](float value) {
    // Read afresh at each step, so that the other axis keeps whatever value something else gives
    // it meanwhile.
    Vec2 position = rect->AnchoredPosition();
    position[index] = value;
    rect->SetAnchoredPosition(position);
  };
  return Property(
      rect.GetNode(), [rect = Handle(rect), index] { return rect->AnchoredPosition()[index]; }, set, to,
      seconds);
}

// With stretched anchors the target is relative to the anchors' span: across a parent 200 wide
// with anchors 0 and 1, a target of -40 ends 160 wide.
Tween Resize(RectTransform& rect, Vec2 to, float seconds) {
  return Property(
      rect.GetNode(), [rect = Handle(rect)] { return rect->SizeDelta(); },
      [rect = Handle(rect)](Vec2 size) { rect->SetSizeDelta(size); }, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) { return Field(graphic, &Graphic::color, to, seconds); }

// Writes alpha alone. Tint drives the whole colour, alpha included, so the two would both write
// alpha if run together on one graphic.
Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Property(
      graphic, [&graphic] { return graphic.color.a; }, [&graphic](float value) { graphic.color.a = value; },
      alpha, seconds);
}

Tween Fade(Group& group, float alpha, float seconds) { return Field(group, &Group::alpha, alpha, seconds); }

Tween Fill(Graphic& graphic, float amount, float seconds) {
  return Field(graphic, &Graphic::fillAmount, amount, seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
  return Property(
      slider, [&slider] { return slider.Value(); }, [&slider](float next) { slider.SetValue(next); }, value,
      seconds);
}

}  // namespace kestrow::tween
