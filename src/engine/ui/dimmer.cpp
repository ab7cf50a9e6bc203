/*
 * Paints a shade as flat strips round a patch, and in the patch a thick ring whose clear inside is
 * the hole. Paint and Covers both ask HoleRect, which goes through screen space because the hole's
 * node may be on another canvas. Without a hole the whole rect is one flat polygon.
 */
#include "engine/ui/dimmer.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow {
namespace {

constexpr float kHoleBlur = 6;

void PaintFlat(DrawList& list, Rect rect, Color color) {
  const auto [min, max] = rect;
  // A hole that reaches past the rect makes strips of negative size, which are dropped here.
  if (min.x >= max.x || min.y >= max.y) return;
  const DrawList::Corner corners[] = {
      {min, color}, {{max.x, min.y}, color}, {max, color}, {{min.x, max.y}, color}};
  list.Polygon(corners);
}

}  // namespace

std::optional<Rect> Dimmer::HoleRect() const {
  if (!hole) return std::nullopt;
  const Rect onScreen = hole->ScreenRect();
  const std::optional<Vec2> a = GetRect().FromScreen(onScreen.min), b = GetRect().FromScreen(onScreen.max);
  if (!a || !b) return std::nullopt;
  return Rect{glm::min(*a, *b), glm::max(*a, *b)};
}

bool Dimmer::Covers(Vec2 point) const {
  const std::optional<Rect> gap = HoleRect();
  return Graphic::Covers(point) && !(gap && gap->Contains(point));
}

void Dimmer::Paint(DrawList& list) const {
  const Rect rect = GetRect().LocalRect();
  if (color.a <= 0) return;
  if (!HoleRect()) return PaintFlat(list, rect, color);

  // The rounded hole is the inside of a thick ring, cut square; plain strips cover the rest.
  const Rect gap = Shrunk(*HoleRect(), -holeMargin), patch = Shrunk(gap, -kHoleBlur);
  list.pen.ClipTo(rect);
  PaintFlat(list, {rect.min, {rect.max.x, patch.min.y}}, color);
  PaintFlat(list, {{rect.min.x, patch.max.y}, rect.max}, color);
  PaintFlat(list, {{rect.min.x, patch.min.y}, {patch.min.x, patch.max.y}}, color);
  PaintFlat(list, {{patch.max.x, patch.min.y}, {rect.max.x, patch.max.y}}, color);
  const float radius = std::min({holeRadius, gap.Size().x / 2, gap.Size().y / 2});
  // With a radius of 40 this is 64: the box grows by 64 on each side, with corners of 104, and its
  // outline ends just at the hole's edge.
  const float thickness = radius + 4 * kHoleBlur;
  // Cuts add up, so the strips must be painted before this one.
  list.pen.ClipTo(patch);
  list.Box(Shrunk(gap, -thickness), {.fill = kClear,
                                     .radius = radius + thickness,
                                     .outline = thickness,
                                     .outlineColor = color,
                                     .blur = kHoleBlur});
}

}  // namespace kestrow
