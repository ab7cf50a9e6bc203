/*
 * Times a press and fires the direction of its stroke when the finger lifts or the wait runs out.
 */
#include "minigames/common/input/swipe_detector.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"

namespace kestrow {

std::optional<SwiperDir> DirectionOfSwipe(Vec2 stroke, float seconds, float throwForce) {
  // At a `throwForce` of 100, a stroke of 0.2 s must be longer than 20 units.
  if (Length(stroke) <= throwForce * seconds) return std::nullopt;
  // The longer axis decides; an exact diagonal counts as vertical.
  if (std::abs(stroke.x) > std::abs(stroke.y)) return stroke.x > 0 ? SwiperDir::right : SwiperDir::left;
  return stroke.y > 0 ? SwiperDir::up : SwiperDir::down;
}

void SwipeDetector::OnUpdate() {
  if (!isActive_) return;
  if (Pointer::WentDown()) OnInputDown();
  if (!isDown_) return;
  if (Pointer::IsHeld()) timeInterval_ = static_cast<float>(Time::Now() - touchTimeStart_);
  if (Pointer::WentUp() || timeInterval_ >= settings.waitTime) OnInputUp();
}

void SwipeDetector::OnInputDown() {
  touchTimeStart_ = Time::Now();
  startPos_ = Pointer::Position();
  isDown_ = true;
}

void SwipeDetector::OnInputUp() {
  // Cleared first, so a finger still held after the wait is not judged again until it is pressed
  // anew.
  isDown_ = false;
  if (const auto dir = DirectionOfSwipe(Pointer::Position() - startPos_, timeInterval_, settings.throwForce))
    swiped.Fire(*dir);
}

}  // namespace kestrow
