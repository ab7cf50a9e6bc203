#include "engine/ui/pointer/pointer_dispatch.h"

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"

namespace kestrow {
namespace {

/// Screen units that a finger may wander and still be tapping.
constexpr float kTapSlop = 20;

/// The node that these handlers share, as long as any of them can still be touched.
Node* LiveNode(const std::vector<Handle<PointerHandler>>& handlers) {
  for (const auto& handler : handlers) {
    if (handler && handler->IsRunning() && !handler->GetNode().IsSuspended()) return &handler->GetNode();
  }
  return nullptr;
}

Node* UnderPointer() { return Ui::Raycast(Pointer::Position()); }

/// A tap goes to what it pressed while the finger is still on it. It also goes there when the control grew or
/// slid out from under a finger that stayed put, as a panel's buttons do while they pop in, unless another
/// control has come to take presses at that point: a control takes a tap from the moment that it shows.
bool IsTapOn(const Node& pressed, Vec2 pressPoint, bool dragging) {
  if (Ui::TouchTarget(Pointer::Position()) == &pressed) return true;
  if (dragging || Distance(Pointer::Position(), pressPoint) > kTapSlop) return false;
  return !FindTaker(UnderPointer(), Gesture::Press);
}

}  // namespace

void PointerDispatch::Run() {
  if (!LiveNode(pressed_)) EndPress();
  if (!LiveNode(draggers_)) EndDrag();
  if (Pointer::WentDown()) {
    Press();
  } else if (Pointer::IsHeld() || Pointer::WentUp()) {
    Move();
  }
  if (Pointer::WentUp()) Lift();
  if (Pointer::Wheel() != 0) {
    Tell(TakersOn(FindTaker(UnderPointer(), Gesture::Wheel), Gesture::Wheel), &PointerHandler::OnWheel);
  }
}

void PointerDispatch::Press() {
  EndPress();
  EndDrag();
  Node* hit = UnderPointer();
  Node* taker = FindTaker(hit, Gesture::Press);
  const Control* control = taker ? taker->Get<Control>() : nullptr;
  selected = control && control->IsInteractable() ? taker : nullptr;
  pressPoint_ = Pointer::Position();
  pressed_ = TakersOn(taker, Gesture::Press);
  draggers_ = TakersOn(FindTaker(hit, Gesture::Drag), Gesture::Drag);
  Tell(pressed_, &PointerHandler::OnPress);
}

void PointerDispatch::Move() {
  if (!dragging_ && !draggers_.empty() && Distance(Pointer::Position(), pressPoint_) > kTapSlop) {
    dragging_ = true;
    if (LiveNode(pressed_) != LiveNode(draggers_)) EndPress();
    Tell(draggers_, &PointerHandler::OnDragStart);
  }
  if (dragging_) Tell(draggers_, &PointerHandler::OnDrag);
}

void PointerDispatch::Lift() {
  const Node* node = LiveNode(pressed_);
  const Handlers clicked = node && IsTapOn(*node, pressPoint_, dragging_) ? pressed_ : Handlers();
  EndPress();
  EndDrag();
  if (LiveNode(clicked)) Tell(clicked, &PointerHandler::OnClick);
}

void PointerDispatch::EndPress() { Tell(std::exchange(pressed_, {}), &PointerHandler::OnRelease); }

void PointerDispatch::EndDrag() {
  const Handlers draggers = std::exchange(draggers_, {});
  if (std::exchange(dragging_, false)) Tell(draggers, &PointerHandler::OnDragEnd);
}

PointerDispatch::Handlers PointerDispatch::TakersOn(Node* node, Gesture gesture) {
  Handlers takers;
  if (!node) return takers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->IsRunning() && handler->Takes(gesture)) takers.push_back(handler);
  }
  return takers;
}

void PointerDispatch::Tell(const Handlers& handlers, void (PointerHandler::*hook)()) {
  for (const auto& handle : handlers) {
    if (PointerHandler* handler = handle.Get())
      Guard("a pointer event", handler, [&] { (handler->*hook)(); });
  }
}

}  // namespace kestrow
