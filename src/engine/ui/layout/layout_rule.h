#pragma once

#include "engine/ui/element.h"

namespace kestrow {

/// Base of what sizes or places rects at the end of every frame. Disable one to freeze what it has done.
class LayoutRule : public Element {
 public:
  /// Sizes its own rect from what it holds. Inner rules go first.
  virtual void Fit() {}
  /// Places its children. Outer rules go first.
  virtual void Arrange() {}

 protected:
  void OnAttach() override;
};

/// Takes its node out of the parent's layout, while it is enabled.
class OutsideLayout final : public Component {};

void ApplyLayoutRules(std::vector<LayoutRule*> rules);

/// Applies the enabled rules of a subtree without waiting for the frame's end, even if it is not active yet.
void LayoutNow(Node& top);

}  // namespace kestrow
