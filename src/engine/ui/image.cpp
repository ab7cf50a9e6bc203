/*
 * Paints a sprite as one picture, fitted or stretched, or as a three by three grid of slices when
 * it has a border.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow {

void Image::Paint(DrawList& list) const {
  Rect rect = GetRect().LocalRect();
  if (!sprite || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  // A border wins over keepAspect, which the sliced path does not read.
  if (sprite.border != SpriteBorder()) return PaintSlices(list);
  if (keepAspect) {
    const Vec2 scale = rect.Size() / sprite.Size();
    // A sprite of 200 by 100 in a square of 100 gets the smaller scale, 0.5, and fills 100 by 50.
    rect = RectAround(rect.Center(), sprite.Size() * std::min(scale.x, scale.y));
  }
  list.Picture(sprite, rect, color);
}

void Image::PaintSlices(DrawList& list) const {
  const Rect rect = GetRect().LocalRect();
  const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
  // Borders shrink when the rect is too small for them.
  const Vec2 scale = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1 / sprite.pixelsPerUnit);
  // With one pixel per unit, two borders of 20 in a rect 30 wide are scaled by 0.75 to 15 each,
  // which leaves the middle no width.
  const std::array<Vec2, 4> places{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.PixelSize(), 1.0f - high / sprite.PixelSize(),
                                   Vec2(1)};
  Sprite slice = sprite;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      slice.uv = {sprite.UvAt({shares[x].x, shares[y + 1].y}), sprite.UvAt({shares[x + 1].x, shares[y].y})};
      list.Picture(slice, {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}}, color);
    }
  }
}

}  // namespace kestrow
