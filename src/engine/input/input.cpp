/*
 * Turns queued events into state that stays the same for a whole frame. BeginFrame rebuilds now_
 * from the queue and keeps the previous changes in unstepped_ if no physics step saw them; the
 * static readers add those only inside a step.
 */
#include "engine/input/input.h"

#include "engine/frame/time.h"

namespace kestrow {

bool Pointer::WentDown() {
  const InputQueue& input = InputQueue::Current();
  return input.now_.down || (Time::IsInPhysicsStep() && input.unstepped_.down);
}

bool Pointer::WentUp() {
  const InputQueue& input = InputQueue::Current();
  return input.now_.up || (Time::IsInPhysicsStep() && input.unstepped_.up);
}

// After a press in a frame without steps and a release in the next, held_ is already false, yet
// that frame's steps must still see the press as held.
bool Pointer::IsHeld() { return InputQueue::Current().held_ || WentDown(); }
Vec2 Pointer::Position() { return InputQueue::Current().position_; }
Vec2 Pointer::Delta() { return InputQueue::Current().now_.moved; }
float Pointer::Wheel() { return InputQueue::Current().now_.wheel; }

bool Keyboard::WentDown(Key key) { return InputQueue::Current().now_.key == key; }
const std::string& Keyboard::Typed() { return InputQueue::Current().now_.typed; }

void InputQueue::BeginFrame(bool lastFrameSkippedPhysics) {
  unstepped_ = lastFrameSkippedPhysics ? now_ : Changes{};
  now_ = {};
  const Vec2 before = position_;
  // The event that ends the intake is applied and popped too; the rest wait for the next frame.
  for (bool more = true; more && !events_.empty(); events_.pop_front()) more = Apply(events_.front());
  if (!now_.down) now_.moved = position_ - before;
}

bool InputQueue::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Move: position_ = event.position; return true;
    case Kind::Wheel: now_.wheel += event.wheel; return true;
    case Kind::Text: now_.typed += event.text; return false;
    case Kind::Key: now_.key = event.key; return false;
    // A second Down while held is no new press, but it still moves the pointer and ends the
    // intake.
    case Kind::Down: now_.down = !held_; break;
    case Kind::Up: now_.up = held_; break;
  }
  position_ = event.position;
  held_ = event.kind == Kind::Down;
  return false;
}

}  // namespace kestrow
