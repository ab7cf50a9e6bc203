#pragma once

#include "art/model/model.h"
#include "minigames/airport/plane_jam/color_type.h"

namespace kestrow::PlaneJam {

/// How a colour looks. Each has a hat of its own shape, which its men and its planes wear, so that the puzzle
/// can be played without telling colours apart.
struct TourGroup {
  Color color;
  void (*hat)(Model&, Color);  ///< Its brim is at y = 0, and fits a head of radius 0.3.
};

/// Throws for `None`.
const TourGroup& GroupOf(ColorType type);

}  // namespace kestrow::PlaneJam
