/*
 * Scrolls by moving `content` within the view. MoveTo is the one place that writes the position,
 * and it ignores movement off the scrolling axes. A drag sets position and speed; once it is over,
 * OnLateUpdate glides on with that speed and springs back from past the ends. The wheel and the
 * direct setters stop this movement first, or it would carry the content off again.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"

namespace kestrow {
namespace {

constexpr float kWheelStep = 160;
constexpr float kLongestOverpull = 260;
constexpr float kSlowestGlide = 12;  // Units a second.
// Shares for one frame.
constexpr float kGlideKept = 0.955f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kNewestSpeedWeight = 0.4f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // Maximum and minimum are swapped, since content moves left and down to show its right and top:
  // the range's maximum is 0, its minimum 1.
  return {InverseLerp(range.max.x, range.min.x, Position().x),
          InverseLerp(range.max.y, range.min.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  MoveTo(Clamped(glm::mix(Range().max, Range().min, position)));
}

void ScrollView::CenterOn(const RectTransform& item) {
  StopMovement();
  // An item close to an end comes only as near to the middle as the range allows.
  MoveTo(Clamped(Position() + GetRect().LocalRect().Center() - item.RectIn(GetNode()).Center()));
}

void ScrollView::OnDragStart() {
  const std::optional<Vec2> point = LocalPointer();
  dragging_ = point && content;
  // The distance from pointer to content at the start, kept through the drag so that the content
  // does not jump to the pointer.
  if (dragging_) grip_ = Position() - *point;
}

void ScrollView::OnDrag() {
  const std::optional<Vec2> point = LocalPointer();
  if (!point || !dragging_) return;
  const Vec2 before = Position(), wanted = *point + grip_;
  const Vec2 beyond = wanted - Clamped(wanted);
  // Past an end the content lags behind: a pull of 260 units moves it about 87, and no pull
  // reaches 260.
  MoveTo(Clamped(wanted) + beyond * kLongestOverpull / (glm::abs(beyond) + 2 * kLongestOverpull));
  // Blends speeds so that one uneven frame does not decide the glide: from rest, two frames at
  // 1000 give 400, then 640.
  velocity_ = Lerp(velocity_, (Position() - before) / kFrameSeconds, kNewestSpeedWeight);
}

void ScrollView::OnWheel() {
  if (!content) return;
  StopMovement();
  // The wheel moves one axis only, the vertical one when both scroll.
  MoveTo(Clamped(Position() + Pointer::Wheel() * kWheelStep * (vertical ? Vec2(0, -1) : Vec2(1, 0))));
}

void ScrollView::OnLateUpdate() {
  if (dragging_ || !content) return;
  const Vec2 position = Position() + velocity_ * kFrameSeconds;
  const Vec2 back = (Clamped(position) - position) * Axes();
  velocity_ *= back == Vec2(0) ? kGlideKept : kGlideKeptPastEnd;
  if (Length(velocity_) < kSlowestGlide) StopMovement();
  // From 10 units past the end it returns by 2, then by 1.6, and so on; the last half unit is
  // closed in one step.
  MoveTo(Length(back) < 0.5f ? Clamped(position) : position + back * kSpringBack);
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 step = (position - Position()) * Axes();
  Node& node = content->GetNode();
  if (step != Vec2(0)) node.SetLocalPosition(node.LocalPosition() + Vec3(step, 0));
}

Rect ScrollView::Range() const {
  const Rect view = GetRect().LocalRect();
  // Content smaller than the view counts as equally large, which makes both ends of the range the
  // same and holds it in place.
  const Vec2 size = glm::max(content->Size() * Vec2(content->GetNode().LocalScale()), view.Size());
  const Vec2 bottomLeftShown = view.min + size * content->Pivot();
  // For a view from 0 to 400 and content 1000 high with its pivot at the top, positions run from
  // 400, showing the top, to 1000, showing the bottom.
  return {bottomLeftShown - (size - view.Size()), bottomLeftShown};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  return glm::clamp(position, range.min, range.max);
}

}  // namespace kestrow
