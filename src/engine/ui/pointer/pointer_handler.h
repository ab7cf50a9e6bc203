#pragma once

#include "engine/ui/element.h"

namespace kestrow {

enum class Gesture { Press, Drag, Wheel };

/// Stops the pointer on its rect. Each gesture goes to the handlers of the nearest node that takes it, from
/// the one that was hit upwards. Where the pointer is, `Pointer` tells.
class PointerHandler : public Element {
 public:
  /// Widens the rect for touches, so that a small thing can still be hit.
  float touchMargin = 0;

  /// Whether a point of the node's own space is on it.
  bool Covers(Vec2 point) const { return Shrunk(GetRect().LocalRect(), -touchMargin).Contains(point); }
  virtual bool Takes(Gesture gesture) const { return gesture == Gesture::Press; }

 protected:
  /// The pointer in the node's own space.
  std::optional<Vec2> LocalPointer() const;

 private:
  friend class PointerDispatch;

  virtual void OnPress() {}
  /// Follows every press: when the pointer lifts anywhere, when another node starts to drag with it, and
  /// when this one is hidden or suspended.
  virtual void OnRelease() {}
  /// After the release, when the pointer lifts over the node that it pressed.
  virtual void OnClick() {}
  /// Once the pointer has moved further than a tap would.
  virtual void OnDragStart() {}
  /// In every frame of the drag.
  virtual void OnDrag() {}
  virtual void OnDragEnd() {}
  virtual void OnWheel() {}
};

/// The nearest node from `hit` upwards with a running handler that takes the gesture, or null.
Node* FindTaker(Node* hit, Gesture gesture);

}  // namespace kestrow
