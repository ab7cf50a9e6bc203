#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace kestrow {

/// Turns the polled pointer into presses, clicks and drags on handlers.
class PointerDispatch {
 public:
  /// Once in a frame, before the update hooks.
  void Run();

  Handle<Node> selected;

 private:
  using Handlers = std::vector<Handle<PointerHandler>>;

  static Handlers TakersOn(Node* node, Gesture gesture);
  static void Tell(const Handlers& handlers, void (PointerHandler::*hook)());

  void Press();
  void Move();
  void Lift();
  void EndPress();
  void EndDrag();

  Handlers pressed_;
  Handlers draggers_;
  Vec2 pressPoint_;
  bool dragging_ = false;
};

}  // namespace kestrow
