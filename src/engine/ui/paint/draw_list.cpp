/*
 * Turns boxes, lines, sprites and polygons into vertices and indices, grouped by brush into runs
 * and finally into batches. The shapes take their colours from Ink and end in Add, which moves the
 * points to canvas space, cuts them there and hands what is left to AppendPolygon. Runs keep the
 * order of painting; Batches then merges them where that cannot change what lies on top. Clear
 * empties the list for the next filling.
 */
#include "engine/ui/paint/draw_list.h"

#include <algorithm>
#include <utility>

namespace kestrow {
namespace {

/// Units left round a box for its soft edge: half a pixel of a window 270 pixels wide.
constexpr float kFringe = 2;
/// A box whose middle is larger than this, in square units, has that middle drawn by the cheapest shader.
constexpr float kLargeMiddle = 160 * 160;
/// How far a rounded corner cuts into its square along each axis, as a share of the radius.
constexpr float kCornerBite = 0.3f;

// Anticlockwise from the bottom left, so corners 0 and 2 are opposite; Box and NoteOpaque rely on
// that.
const std::array<Vec2, 4> kUnitCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Pixel Mix(Pixel a, Pixel b, float t) { return ToPixel(LerpUnclamped(ToColor(a), ToColor(b), t)); }

// What is not blended comes from the first vertex: the shapes give those fields one value for the
// whole polygon.
UiVertex Mix(UiVertex a, const UiVertex& b, float t) {
  a.position = LerpUnclamped(a.position, b.position, t);
  a.uv = LerpUnclamped(a.uv, b.uv, t);
  a.color = Mix(a.color, b.color, t);
  return a;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float RadiusIn(Rect rect, const BoxStyle& style) {
  return std::min({style.radius, rect.Size().x / 2, rect.Size().y / 2});
}

}  // namespace

void DrawList::Box(Rect rect, const BoxStyle& style, Color tint) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0 || tint.a <= 0) return;
  const float soft = style.blur / 2 + kFringe;
  // An outline of 4, a radius of 20 and no blur give 4 + 6 + 2 = 12, so a box of 200 by 200 has a
  // middle of 176 by 176, large enough to be split.
  const float inset = style.outline + RadiusIn(rect, style) * kCornerBite + soft;
  const Vec2 middle = glm::max(rect.Size() - 2 * inset, 0.0f);
  const Quad outer = BoxQuad(rect, -soft, style, tint);
  if (middle.x * middle.y < kLargeMiddle) return Add({UiShading::Box}, outer);

  const Quad inner = BoxQuad(rect, inset, style, tint);
  // Corner 0 has the bottom colour and corner 2 the top one, so a gradient that is clear at one
  // end is still drawn.
  if (inner[0].color.a > 0 || inner[2].color.a > 0) Add({UiShading::Flat}, inner);
  NoteOpaque(inner);
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    Add({UiShading::Box}, Quad{outer[side], outer[next], inner[next], inner[side]});
  }
}

DrawList::Quad DrawList::BoxQuad(Rect rect, float inset, const BoxStyle& style, Color tint) const {
  const float radius = RadiusIn(rect, style);
  const Vec2 half = rect.Size() / 2.0f;
  const Pixel outlineColor = Ink(style.outlineColor * tint);
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const Vec2 offset = (kUnitCorners[i] * 2.0f - 1.0f) * (half - inset);
    const float height = InverseLerp(-half.y, half.y, offset.y);
    const Pixel fill = Ink(Lerp(style.fillBottom.value_or(style.fill), style.fill, height) * tint);
    // Without an outline the shader must find none, however soft the edge.
    const float outline = style.outline > 0 ? style.outline : -kFullyRound;
    quad[i] = {rect.Center() + offset,           offset,    fill, outlineColor,
               {half - radius, radius, outline}, style.blur};
  }
  return quad;
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Scope scope(*this);
  // Turns the pen so that the line lies along x: 100 long and 10 wide, it is a box from (-5, -5)
  // to (105, 5). With equal ends it is a disc.
  pen.MoveTo(from, std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg);
  const Vec2 cap(width / 2);
  Box({-cap, cap + Vec2(Distance(from, to), 0)}, {.fill = color, .radius = kFullyRound});
}

void DrawList::Picture(const Sprite& sprite, Rect rect, Color tint, bool additive) {
  if (!sprite || tint.a <= 0) return;
  Pixel color = Ink(tint);
  // Ink has already multiplied the colour by its alpha, so an alpha of 0 adds light and covers
  // nothing.
  if (additive) color.a = 0;
  AddSprite(UiShading::Picture, sprite, rect, color, pen.greyscale);
}

void DrawList::Field(const Sprite& sprite, Rect rect, Color color, float edge) {
  if (sprite && color.a > 0) AddSprite(UiShading::Field, sprite, rect, Ink(color), edge);
}

void DrawList::AddSprite(UiShading shading, const Sprite& sprite, Rect rect, Pixel color, float amount) {
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = kUnitCorners[i];
    quad[i] = {rect.min + rect.Size() * corner, sprite.UvAt(corner), color, {}, {}, amount};
  }
  Add({shading, sprite.texture}, quad);
}

// The corners must form a convex polygon, as it is cut and then split into a fan.
void DrawList::Polygon(std::span<const Corner> corners, const SharedTexture& texture) {
  std::vector<UiVertex> polygon;
  for (const Corner& corner : corners) {
    polygon.push_back({corner.position, corner.uv, Ink(corner.color), {}, {}, pen.greyscale});
  }
  Add({texture ? UiShading::Picture : UiShading::Flat, texture}, polygon);
}

Pixel DrawList::Ink(Color color) const {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // White at alpha 0.5 under a pen at 0.5 comes out as 0.25 in all four channels.
  const float alpha = Clamp01(color.a) * pen.alpha;
  return ToPixel(Lerp(color, {grey, grey, grey}, pen.greyscale).WithAlpha(1) *
                 Color{alpha, alpha, alpha, alpha});
}

void DrawList::Add(const UiBrush& brush, std::span<const UiVertex> polygon) {
  polygon_.assign(polygon.begin(), polygon.end());
  // The cuts are in canvas space, so the points must get there first.
  for (UiVertex& vertex : polygon_) vertex.position = pen.ToCanvas(vertex.position);
  for (const Vec3 cut : pen.cuts) CutPolygon(cut);
  if (polygon_.size() >= 3) AppendPolygon(brush);
}

// Cutting the geometry, not the pixels, serves turned clips and radial fills alike, and splits no batch.
void DrawList::CutPolygon(Vec3 cut) {
  const auto depth = [cut](const UiVertex& v) { return cut.x * v.position.x + cut.y * v.position.y + cut.z; };
  if (std::ranges::all_of(polygon_, [&](const UiVertex& vertex) { return depth(vertex) >= 0; })) return;
  // Fixed here, because the new polygon is built behind the old one, which is erased at the end.
  const std::size_t count = polygon_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copies, since push_back may move the elements.
    const UiVertex from = polygon_[i], to = polygon_[(i + 1) % count];
    if (depth(from) >= 0) polygon_.push_back(from);
    if ((depth(from) >= 0) != (depth(to) >= 0)) {
      // Depths of 3 and -1 put the new corner 3 / 4 of the way along. One depth is negative and
      // the other is not, so the divisor is not 0.
      polygon_.push_back(Mix(from, to, depth(from) / (depth(from) - depth(to))));
    }
  }
  polygon_.erase(polygon_.begin(), polygon_.begin() + count);
}

void DrawList::AppendPolygon(const UiBrush& brush) {
  // After Clear there is no last run to look at, and a true broken_ keeps back() from being
  // called.
  if (std::exchange(broken_, false) || runs_.back().brush != brush) {
    runs_.push_back({brush, {polygon_[0].position, polygon_[0].position}, indices_.size()});
  }
  Run& run = runs_.back();
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  // A fan from the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
  for (std::uint32_t i = 2; i < polygon_.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  run.indexCount = indices_.size() - run.firstIndex;
  for (const UiVertex& vertex : polygon_) {
    vertices_.push_back(vertex);
    run.bounds = {glm::min(run.bounds.min, vertex.position), glm::max(run.bounds.max, vertex.position)};
  }
}

// Only a middle that is neither turned nor cut keeps to its rect; its own pixels are drawn flat, and what is
// blended over them leaves them opaque.
void DrawList::NoteOpaque(const Quad& middle) {
  const bool opaque =
      std::ranges::all_of(middle, [](const UiVertex& corner) { return corner.color.a == 255; });
  if (!opaque || !pen.cuts.empty() || pen.transform[0][1] != 0 || pen.transform[1][0] != 0) return;
  const Vec2 a = pen.ToCanvas(middle[0].position), b = pen.ToCanvas(middle[2].position);
  opaque_.push_back({glm::min(a, b), glm::max(a, b)});
}

void DrawList::Clear() {
  opaque_.clear();
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  broken_ = true;
}

// Each run joins the first batch with its brush that is not drawn before anything the run lies on.
std::vector<UiBatch> DrawList::Batches() const {
  std::vector<UiBatch> batches;
  std::vector<std::size_t> batchOfRun;
  for (const Run& run : runs_) {
    // Becomes the highest batch among the earlier runs that this one overlaps. With brushes A, B,
    // A, the third run joins batch 0 if it is clear of the second, and opens batch 2 if it lies on
    // it.
    std::size_t batch = 0;
    for (std::size_t below = batchOfRun.size(); below-- > 0;) {
      if (batchOfRun[below] > batch && Overlap(runs_[below].bounds, run.bounds)) batch = batchOfRun[below];
    }
    while (batch < batches.size() && batches[batch].brush != run.brush) ++batch;
    if (batch == batches.size()) batches.push_back({run.brush});
    const auto first = indices_.begin() + run.firstIndex;
    batches[batch].indices.insert(batches[batch].indices.end(), first, first + run.indexCount);
    batchOfRun.push_back(batch);
  }
  return batches;
}

}  // namespace kestrow
