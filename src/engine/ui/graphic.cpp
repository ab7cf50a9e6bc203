/*
 * Shows part of a graphic by cutting the pen and then calling the same Paint that draws the whole.
 * Linear fills need one cut and radial ones two for a sector, which is halved when it is wider
 * than 180 degrees. A scope keeps the cuts and the greyscale from what is drawn next.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow {
namespace {

Vec2 GrowthOf(FillMethod method) {
  switch (method) {
    case FillMethod::FromRight: return {-1, 0};
    case FillMethod::FromBottom: return {0, 1};
    case FillMethod::FromTop: return {0, -1};
    default: return {1, 0};
  }
}

/// The direction in which a clock's hand is moving when it is that far round.
Vec2 SweepAt(float degrees) { return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)}; }

}  // namespace

void Graphic::Draw(DrawList& list) const {
  if (fillAmount <= 0) return;
  const DrawList::Scope scope(list);
  list.pen.greyscale = std::max(list.pen.greyscale, greyscale);
  if (fillAmount >= 1) {
    Paint(list);
  } else if (fillMethod == FillMethod::Clockwise) {
    DrawSector(list, 0, 360 * fillAmount);
  } else if (fillMethod == FillMethod::Anticlockwise) {
    DrawSector(list, 360 * (1 - fillAmount), 360);
  } else {
    const Rect rect = GetRect().LocalRect();
    const Vec2 growth = GrowthOf(fillMethod);
    // At 0.25 from the left, a rect 100 wide is cut 25 left of its centre, and the left side
    // stays.
    list.pen.ClipToSide(rect.Center() + rect.Size() * growth * (fillAmount - 0.5f), -growth);
    Paint(list);
  }
}

void Graphic::DrawSector(DrawList& list, float fromDegrees, float toDegrees) const {
  // Two straight cuts can leave at most half a turn.
  if (toDegrees - fromDegrees > 180) {
    // A clockwise fill of 0.75 becomes 0 to 135 and 135 to 270, so Paint runs twice.
    const float middle = (fromDegrees + toDegrees) / 2;
    DrawSector(list, fromDegrees, middle);
    DrawSector(list, middle, toDegrees);
    return;
  }
  const DrawList::Scope scope(list);
  const Vec2 center = GetRect().LocalRect().Center();
  // This cut keeps what lies ahead of the hand at the start, the next what lies behind it at the
  // end.
  list.pen.ClipToSide(center, SweepAt(fromDegrees));
  list.pen.ClipToSide(center, -SweepAt(toDegrees));
  Paint(list);
}

}  // namespace kestrow
