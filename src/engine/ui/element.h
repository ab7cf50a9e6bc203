#pragma once

#include "engine/ui/rect_transform.h"

namespace kestrow {

/// Base of the components that work on their node's rect. A node without one is given one.
class Element : public Component {
 public:
  RectTransform& GetRect() const { return *rect_; }

 protected:
  /// An override must call this first.
  void OnAttach() override { rect_ = GetNode().GetOrAdd<RectTransform>(); }

 private:
  Handle<RectTransform> rect_;
};

}  // namespace kestrow
