#pragma once

#include "engine/ui/element.h"

namespace kestrow {

/// Fades, greys or disarms its node and all below it. Groups inside groups combine.
class Group final : public Component {
 public:
  float alpha = 1;  ///< What is faded out still takes touches.
  float greyscale = 0;
  bool blocksTouches = true;  ///< When false, the pointer passes through everything in it.
  bool interactable = true;   ///< When false, its controls stop the pointer but do not respond.
};

/// Cuts off its node's descendants, and their touches, at its rect.
class RectClip final : public Element {
 public:
  explicit RectClip(float radius = 0) : radius(radius) {}

  float radius;
};

}  // namespace kestrow
