#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace kestrow {

/// Shows a sprite, or nothing while it has none. A sprite with a border is nine-sliced.
class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  bool keepAspect = true;  ///< Fits the picture in the middle of the rect instead of stretching it.

  Vec2 PreferredSize() const override { return sprite.Size(); }

 private:
  void Paint(DrawList& list) const override;
  void PaintSlices(DrawList& list) const;
};

}  // namespace kestrow
