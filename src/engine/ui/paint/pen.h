#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrow {

/// What becomes of everything painted: where it lands on the canvas, how it fades and where it is cut off.
struct Pen {
  glm::mat3 transform{1};  ///< From the painter's space to the canvas's.
  float alpha = 1;
  float greyscale = 0;
  /// Lines across the canvas: (a, b, c) keeps the points where ax + by + c >= 0.
  std::vector<Vec3> cuts;

  Vec2 ToCanvas(Vec2 point) const { return transform * Vec3(point, 1); }
  /// False when scaled to nothing or faded out.
  bool Shows() const { return alpha > 0 && glm::determinant(transform) != 0; }

  /// Moves the origin to `point` and turns the axes anticlockwise.
  void MoveTo(Vec2 point, float degrees = 0);

  // These take the painter's space as it is now.
  void ClipToSide(Vec2 point, Vec2 keptSide);
  /// A cut is not anti-aliased: cover rounded corners with a frame.
  void ClipTo(Rect rect, float radius = 0);
  bool Keeps(Vec2 canvasPoint) const;
};

}  // namespace kestrow
