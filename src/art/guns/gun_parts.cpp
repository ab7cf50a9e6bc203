/*
 * Builds the parts that guns are put together from, centred on the middle plane unless the caller
 * moves them. Slab, Block and Pipe are the basic solids, and the other parts combine these or
 * extrude an outline with SideView. Those that return a Model& let the caller go on to move it,
 * repeat it or add children.
 */
#include "art/guns/gun_parts.h"

#include "art/model/side_view.h"

namespace kestrow::gun_parts {

using namespace palette;

namespace {

constexpr int kPipeSides = 16;

}  // namespace

// Edges round by 0.6 of the corner, but by no more than a quarter of the width: a stock 6.4 wide
// with a corner of 3 gets 1.6, not 1.8.
Model& Slab(Model& m, const Outline& outline, float width, Color color, float corner) {
  return SideView(m, RoundCorners(outline, corner, 3), width, color)
      .Round(std::min(width / 4, corner * 0.6f));
}

Model& Block(Model& m, Vec2 span, Vec2 heights, float width, Color color) {
  const Vec3 size{width, heights.y - heights.x, span.y - span.x};
  return m.Box(size, color)
      .Round(std::min({size.x, size.y, size.z}) * 0.3f)
      .Sides(12)
      .At(0, heights.x + size.y / 2, span.x + size.z / 2);
}

Model& Pipe(Model& m, Vec2 span, float radius, Color color, float height) {
  // The bevel goes by the shorter of radius and length, so on a short ring the two bevels take up
  // under a third of it and cannot cross.
  const float edge = std::min(radius, span.y - span.x) * 0.16f;
  const Outline profile{{0, span.x},
                        {radius - edge, span.x},
                        {radius, span.x + edge},
                        {radius, span.y - edge},
                        {radius - edge, span.y},
                        {0, span.y}};
  return m.Lathe(profile, color).Sides(kPipeSides).Aim(kForward).At(0, height, 0);
}

Model& Tip(Model& m, float reach, float radius, Color color) {
  Model& tip = Pipe(m, {reach - 4, reach}, radius, color);
  // Lies 0.1 ahead of the cap's face, since in the same plane the two would flicker.
  tip.Lathe({{radius * 0.55f, reach + 0.1f}, {0, reach + 0.1f}}, kInk);
  return tip;
}

void Grip(Model& m, Color color, Color guard) {
  Slab(m, {{-7, -9}, {2, -9}, {5, 9}, {-4, 9}}, 6.4f, color, 2.6f);
  m.Tube({{0, 0.5f, 3}, {0, 0, 9}, {0, 2.5f, 12}, {0, 8, 12.5f}}, 1.1f, guard).Sides(10);
  Slab(m, {{5.5f, 8}, {6, 3.5f}, {9, 2.5f}, {8, 5}, {8.5f, 8}}, 1.8f, kOrange, 0.5f);
}

void Stock(Model& m, Vec2 span, Color color, Color pad) {
  // The front runs 2 units past `span.y`, to sink into the gun's body.
  Slab(m,
       {{span.x, -2}, {span.x + 5, -1.5f}, {span.y - 3, 8}, {span.y + 2, 8}, {span.y + 2, 15}, {span.x, 14}},
       6.4f, color, 3);
  Block(m, {span.x - 2.5f, span.x + 1.5f}, {-3, 15}, 7.4f, pad);
}

void Magazine(Model& m, Vec2 top, float length, float sweep, Color color, Color foot) {
  Model& magazine = m.Group().At(0, top.y, top.x);
  // Halfway down, the curve has gone a quarter of its sweep, as a parabola does. With a sweep of 4
  // and a length of 16, the bottom slopes from -17.2 at the back to -14.8 in front, and the foot
  // turns 18.4 degrees to follow it.
  const float bend = sweep * 0.25f, lift = sweep * 0.3f;
  Slab(magazine,
       {{-3.6f, 0},
        {bend - 3.6f, -length / 2},
        {sweep - 3.4f, -length - lift},
        {sweep + 3.4f, lift - length},
        {bend + 3.6f, lift - length / 2},
        {3.6f, 0}},
       4.8f, color);
  Block(magazine, {-4.6f, 4.6f}, {-1.3f, 1.3f}, 6, foot).At(0, -length, sweep).Turn(-sweep * 4.6f, 0, 0);
}

void Scope(Model& m, Vec2 span, float height, float radius, Color color, Color trim) {
  Pipe(m, span, radius * 0.72f, color, height);
  Pipe(m, {span.x - 1, span.x + 3}, radius * 0.9f, trim, height);
  Pipe(m, {span.y - 4, span.y + 1}, radius, trim, height)
      .Lathe({{radius * 0.72f, span.y + 1}, {0, span.y + 2}}, kCyan);
  const float middle = (span.x + span.y) / 2;
  // The mount rises from bore height, so its lower end is hidden in the body.
  Block(m, {middle - 3, middle + 2}, {kBoreHeight, height}, 3, color);
}

void Pump(Model& m, Vec2 span, float height, Color color) {
  Pipe(m, span, 4, Darker(color, 0.25f), height);
  // A span of 24 to 41 gives 4 ribs about 4.73 apart, and the last ends exactly at 41. The span
  // must be long enough for two ribs, as the spacing divides by `ribs - 1`.
  const int ribs = RoundToInt((span.y - span.x) / 4);
  Pipe(m, {span.x, span.x + 2.8f}, 4.7f, color, height)
      .Repeat(ribs, {0, 0, (span.y - span.x - 2.8f) / (ribs - 1)});
}

// Each bar passes right through the body and stands out 0.25 on either side, which marks both
// sides at once.
void Vents(Model& m, Vec2 first, int count, float width, Color color) {
  SideView(m, {{-1.2f, -2}, {0.2f, -2}, {1.2f, 2}, {-0.2f, 2}}, width + 0.5f, color)
      .At(0, first.y, first.x)
      .Repeat(count, {0, 0, 3});
}

void Star(Model& m, Vec2 at, float radius, float width, Color color) {
  SideView(m, StarOutline(radius), width + 0.9f, color).At(0, at.y, at.x);
}

void Sight(Model& m, Vec2 foot, Color color) {
  Slab(m, {{-2, -1}, {2, -1}, {1.6f, 2.6f}, {0, 2.6f}}, 2, color, 0.6f).At(0, foot.y, foot.x);
}

void Coils(Model& m, float first, int count, float radius, Color color) {
  Pipe(m, {first, first + 2.2f}, radius, color).Brighten(1).Repeat(count, {0, 0, 4.2f});
}

}  // namespace kestrow::gun_parts
