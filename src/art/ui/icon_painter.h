#pragma once

#include <functional>

#include "art/model/outline.h"
#include "engine/render/bitmap.h"

namespace kestrow::kit {

/// A flat figure, as the distance to its edge: negative inside. It may understate, but never overstate.
class Stencil {
 public:
  static Stencil Disc(Vec2 center, float radius);
  static Stencil Box(Vec2 center, Vec2 size, float radius);
  /// With round ends and joints.
  static Stencil Stroke(Outline points, float width);
  static Stencil Polygon(Outline points);

  float DistanceTo(Vec2 point) const { return distance_(point); }

  Stencil Grown(float by) const;
  Stencil Moved(Vec2 by) const;
  /// Anticlockwise about the origin.
  Stencil Turned(float degrees) const;
  Stencil operator+(const Stencil& other) const;
  Stencil operator-(const Stencil& other) const;
  /// Where both are.
  Stencil operator&(const Stencil& other) const;

 private:
  explicit Stencil(std::function<float(Vec2)> distance) : distance_(std::move(distance)) {}

  std::function<float(Vec2)> distance_;
};

/// Paints figures, back to front, on a square that runs from -50 to 50 each way, y up.
class IconPainter {
 public:
  explicit IconPainter(int pixels) : bitmap_(pixels, pixels) {}

  /// Turns all that follows.
  float turn = 0;

  void Fill(const Stencil& figure, Color color) { Fill(figure, color, color); }
  void Fill(const Stencil& figure, Color top, Color bottom);
  /// In the kit's manner: an ink outline, a darker lip, and a face that pales upwards.
  void Solid(const Stencil& figure, Color face, Color shade);

  const Bitmap& Result() const { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace kestrow::kit
