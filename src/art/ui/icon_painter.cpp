/*
 * Draws figures held as distance functions. Each Stencil operation wraps copies of its operands in
 * a new function, so a result outlives the figures it was made from. IconPainter.Fill samples that
 * function across the bitmap, using the distance both to soften edges and to skip pixels, and
 * Solid layers three fills into the kit's look.
 */
#include "art/ui/icon_painter.h"

#include "art/model/palette.h"

namespace kestrow::kit {
namespace {

constexpr float kSide = 100;
constexpr float kInkWidth = 5;
constexpr float kLipHeight = 5.5f;

// Projects the point onto the segment. The two ends must differ, or the division is by zero.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  return Distance(point, Lerp(from, to, glm::dot(point - from, to - from) / glm::dot(to - from, to - from)));
}

float DistanceToPath(Vec2 point, const Outline& path) {
  // Caps the result at 100 units, the width of the whole picture. Farther points are understated,
  // which the painter allows.
  float nearest = kSide;
  for (std::size_t i = 1; i < path.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(point, path[i - 1], path[i]));
  return nearest;
}

bool Encloses(const Outline& closedPath, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 1; i < closedPath.size(); ++i) {
    const Vec2 a = closedPath[i - 1], b = closedPath[i];
    // Counts the edges crossed to the right of the point; an odd number means inside. Level edges
    // fail the first test, so b.y - a.y is never zero here, and a corner shared by two edges is
    // not counted twice on the way through.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
      inside = !inside;
  }
  return inside;
}

}  // namespace

Stencil Stencil::Disc(Vec2 center, float radius) {
  return Stencil([=](Vec2 p) { return Distance(p, center) - radius; });
}

Stencil Stencil::Box(Vec2 center, Vec2 size, float radius) {
  return Stencil([=](Vec2 p) {
    // For a box of 80 by 54 with radius 8, the centre gives (-32, -19) and so -19 - 8 = -27, the
    // way to the nearest side; the point (40, 0) gives (8, -19) and so 0, on the edge.
    const Vec2 beyond = glm::abs(p - center) - size / 2.0f + radius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
  });
}

Stencil Stencil::Stroke(Outline points, float width) {
  return Stencil([=](Vec2 p) { return DistanceToPath(p, points) - width / 2; });
}

Stencil Stencil::Polygon(Outline points) {
  // Closes the path, so callers give each corner once and at least one corner.
  points.push_back(points.front());
  return Stencil([=](Vec2 p) { return DistanceToPath(p, points) * (Encloses(points, p) ? -1 : 1); });
}

Stencil Stencil::Grown(float by) const {
  return Stencil([*this, by](Vec2 p) { return DistanceTo(p) - by; });
}

Stencil Stencil::Moved(Vec2 by) const {
  return Stencil([*this, by](Vec2 p) { return DistanceTo(p - by); });
}

Stencil Stencil::Turned(float degrees) const {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  return Stencil([*this, cos, sin](Vec2 p) {
    // Turns the point backwards instead of the figure forwards: at 90 degrees, (0, 1) looks up
    // what was drawn at (1, 0).
    return DistanceTo({p.x * cos + p.y * sin, p.y * cos - p.x * sin});
  });
}

Stencil Stencil::operator+(const Stencil& other) const {
  return Stencil([*this, other](Vec2 p) { return std::min(DistanceTo(p), other.DistanceTo(p)); });
}

Stencil Stencil::operator-(const Stencil& other) const {
  return Stencil([*this, other](Vec2 p) { return std::max(DistanceTo(p), -other.DistanceTo(p)); });
}

Stencil Stencil::operator&(const Stencil& other) const {
  return Stencil([*this, other](Vec2 p) { return std::max(DistanceTo(p), other.DistanceTo(p)); });
}

void IconPainter::Fill(const Stencil& figure, Color top, Color bottom) {
  const Stencil turned = figure.Turned(turn);
  const int side = bitmap_.Width();
  const float pixel = kSide / side;
  // One row serves for the whole picture without clearing, because the runs below overwrite its
  // full width each time.
  Bitmap row(side, 1);
  for (int y = 0; y < side; ++y) {
    const Color color = Lerp(top, bottom, InverseLerp(0.1f, 0.7f, static_cast<float>(y) / side));
    bool isTouched = false;
    for (int x = 0; x < side;) {
      // Takes the pixel's centre, flips y to point up, and measures in pixels rather than units.
      const float distance =
          turned.DistanceTo(Vec2(x + 0.5f - side / 2, side / 2 - y - 0.5f) * pixel) / pixel;
      // No edge lies nearer than the distance, so that many pixels are alike.
      const int run = std::clamp(static_cast<int>(std::abs(distance)), 1, side - x);
      // Coverage falls from full at half a pixel inside to none at half a pixel outside. A
      // distance of 12.7 fills 12 pixels from one sample, which is why a stencil that overstates
      // would lose edges.
      std::fill_n(&row.At(x, 0), run, ToPixel(color.WithAlpha(color.a * Clamp01(0.5f - distance))));
      isTouched |= distance < 0.5f;
      x += run;
    }
    if (isTouched) bitmap_.Blend(row, 0, y);
  }
}

void IconPainter::Solid(const Stencil& figure, Color face, Color shade) {
  Fill(figure.Grown(kInkWidth), palette::kInk);
  Fill(figure, shade);
  // Cutting the figure with itself raised by 5.5 bares a strip of shade along the bottom. The
  // shift comes before the painter's turn, so the lip tilts with the figure.
  Fill(figure & figure.Moved({0, kLipHeight}), palette::Lighter(face, 0.3f), face);
}

}  // namespace kestrow::kit
