#pragma once

#include <functional>

#include "art/model/outline.h"
#include "engine/render/bitmap.h"

namespace kestrow::kit {

/// A flat figure, as the distance to its edge: negative inside. It may understate, but never overstate.
class Figure {
 public:
  static Figure Disc(Vec2 center, float radius);
  static Figure Box(Vec2 center, Vec2 size, float radius);
  /// With round ends and joints.
  static Figure Stroke(Outline points, float width);
  static Figure Polygon(Outline points);

  float DistanceTo(Vec2 point) const { return distance_(point); }

  Figure Grown(float by) const;
  Figure Moved(Vec2 by) const;
  /// Anticlockwise about the origin.
  Figure Turned(float degrees) const;
  Figure operator+(const Figure& other) const;
  Figure operator-(const Figure& other) const;
  /// Where both are.
  Figure operator&(const Figure& other) const;

 private:
  explicit Figure(std::function<float(Vec2)> distance) : distance_(std::move(distance)) {}

  std::function<float(Vec2)> distance_;
};

/// Paints figures, back to front, on a square that runs from -50 to 50 each way, y up.
class IconPainter {
 public:
  explicit IconPainter(int pixels) : bitmap_(pixels, pixels) {}

  /// Turns all that follows.
  float turn = 0;

  void Fill(const Figure& figure, Color color) { Fill(figure, color, color); }
  void Fill(const Figure& figure, Color top, Color bottom);
  /// In the kit's manner: an ink outline, a darker lip, and a face that pales upwards.
  void Solid(const Figure& figure, Color face, Color shade);

  const Bitmap& Result() const { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace kestrow::kit
