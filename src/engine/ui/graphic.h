#pragma once

#include "engine/math/color.h"
#include "engine/ui/element.h"

namespace kestrow {

class DrawList;

/// How a graphic appears as its `fillAmount` grows.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Something that a canvas draws: parents before children, and siblings in their order.
class Graphic : public Element {
 public:
  Color color;           ///< Multiplies all that it paints; for a label, the colour of the letters.
  float greyscale = 0;   ///< 0 to 1.
  float fillAmount = 1;  ///< 0 to 1. The radial methods start at twelve o'clock.
  FillMethod fillMethod = FillMethod::FromLeft;
  /// Keeps the pointer from what lies behind. Controls need none of this: they are hit on their own rect.
  bool blocksTouches = false;

  /// Paints the filled part into a list whose pen is set to this node.
  void Draw(DrawList& list) const;

  /// Whether a point of the node's own space is on it.
  virtual bool Covers(Vec2 point) const { return GetRect().LocalRect().Contains(point); }
  /// What a SizeFitter gives it. The height may depend on the present width.
  virtual Vec2 PreferredSize() const { return GetRect().Size(); }

 private:
  /// Paints all of it, in the node's own space, applying `color`. The pen sees to fill, greyscale, the
  /// groups' alpha and clipping. Runs only in drawn frames, so it must change nothing that the game reads.
  virtual void Paint(DrawList& list) const = 0;

  void DrawSector(DrawList& list, float fromDegrees, float toDegrees) const;
};

}  // namespace kestrow
