#pragma once

#include "engine/ui/graphic.h"

namespace kestrow {

/// Covers its rect in `color` and stops touches, except in a hole that follows another rect.
class Dimmer final : public Graphic {
 public:
  explicit Dimmer(Color shade = kBlack.WithAlpha(0.7f)) {
    color = shade;
    blocksTouches = true;
  }

  Handle<RectTransform> hole;  ///< On any canvas. Without one there is no hole.
  float holeMargin = 0;        ///< Left clear round the hole's rect, though it lets no touch through.
  float holeRadius = 40;

  /// Where `hole` is, in the node's own space.
  std::optional<Rect> HoleRect() const;
  bool Covers(Vec2 point) const override;

 private:
  void Paint(DrawList& list) const override;
};

}  // namespace kestrow
