/*
 * Draws a raised slab from back to front: shadow, shade-coloured base with its outline, lighter
 * face, then gloss. `sunk` lowers the top edge and covers the lip by the same amount, so the face
 * slides down without changing height. OnFace gives content the matching insets for a plate at
 * rest.
 */
#include "art/ui/plate.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow::kit {
namespace {

constexpr float kShadowDrop = 9;
constexpr float kTallestGloss = 64;

}  // namespace

void Plate::Paint(DrawList& list) const {
  // With lip 16 and `sunk` 12, the top drops 12 units and 4 units of lip remain in view; the
  // bottom edge stays put.
  const Rect whole = Shrunk(GetRect().LocalRect(), {.top = sunk});
  // Capped at half the shorter side, so a radius of 72 on a slab 100 high is drawn as 50.
  const float radius = std::min({style.radius, whole.Size().x / 2, whole.Size().y / 2});
  if (style.shadow) {
    // The shadow draws in as the plate goes down: its drop is 9 at rest and 3 when `sunk` is 12.
    const Vec2 drop(0, kShadowDrop - sunk / 2);
    list.Box({whole.min - drop, whole.max - drop},
             {.fill = palette::kInk.WithAlpha(0.28f), .radius = radius, .blur = 6}, color);
  }
  list.Box(
      whole,
      {.fill = style.tone.shade, .radius = radius, .outline = style.outline, .outlineColor = palette::kInk},
      color);

  // The face's radius is less by the outline's width, which keeps the two curves parallel.
  const Rect face = Shrunk(Shrunk(whole, style.outline), {.bottom = style.lip - sunk});
  const Color top = palette::Lighter(style.tone.face, style.gloss ? 0.14f : 0);
  list.Box(face, {.fill = top, .fillBottom = style.tone.face, .radius = radius - style.outline}, color);
  if (style.gloss) PaintGloss(list, face, radius - style.outline);
}

void Plate::PaintGloss(DrawList& list, Rect face, float radius) const {
  // A face 100 high gets a band of 42, and one above about 152 stays at 64. With height 42, gap 8
  // and radius 40, the sides move in by 8 + 11 * 0.62, about 15.
  const float height = std::min(face.Size().y * 0.42f, kTallestGloss);
  const float gap = std::min(height * 0.2f, 8.0f);
  // A band that is too shallow to follow the corners keeps clear of them instead.
  const float side = gap + std::max(radius - gap - height / 2, 0.0f) * 0.62f;
  const Rect band{{face.min.x + side, face.max.y - gap - height}, {face.max.x - side, face.max.y - gap}};
  list.Box(band,
           {.fill = kWhite.WithAlpha(0.42f), .fillBottom = kWhite.WithAlpha(0.1f), .radius = radius - gap},
           color);
}

Plate& AddPlate(Node& parent, std::string name, const Placement& placement, const PlateStyle& style) {
  return AddElement<Plate>(parent, std::move(name), placement, style);
}

Placement OnFace(const PlateStyle& style, float padding) {
  // Outline 5, lip 6 and padding 3 give 8 on three sides and 14 at the bottom, where the lip
  // shows.
  const float edge = style.outline + padding;
  return Stretched({edge, edge + style.lip, edge, edge});
}

}  // namespace kestrow::kit
