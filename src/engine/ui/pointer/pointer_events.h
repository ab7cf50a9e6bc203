#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace kestrow {

/// A handler to wire up instead of deriving from; with no listeners, an unseen blocker. It may share its
/// node with a control. It leaves drags to its ancestors unless `dragged` has a listener.
class PointerEvents final : public PointerHandler {
 public:
  Event<> pressed;
  Event<> released;
  Event<> clicked;
  Event<> dragStarted;
  Event<> dragged;
  Event<> dragEnded;

  bool Takes(Gesture gesture) const override {
    return gesture == Gesture::Press || (gesture == Gesture::Drag && !dragged.IsEmpty());
  }

 private:
  void OnPress() override { pressed.Fire(); }
  void OnRelease() override { released.Fire(); }
  void OnClick() override { clicked.Fire(); }
  void OnDragStart() override { dragStarted.Fire(); }
  void OnDrag() override { dragged.Fire(); }
  void OnDragEnd() override { dragEnded.Fire(); }
};

}  // namespace kestrow
