#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace kestrow {

/// A straight piece of a closed outline, in pixels from the picture's top left corner.
struct OutlinePiece {
  Vec2 from;
  Vec2 to;
};

/// Where contours overlap, the pieces buried in the shape are ignored; that needs pieces this short.
inline constexpr float kLongestOutlinePiece = 2.5f;

/// A white picture whose alpha tells the distance to the outline: one half on it, 0 at `reach` pixels
/// outside and 1 at `reach` inside. The outline must keep `reach` away from the picture's borders.
/// FreeType has fields of its own, but they take ten times as long and their edges wobble when enlarged.
Bitmap MakeDistanceField(std::span<const OutlinePiece> outline, glm::ivec2 size, int reach);

}  // namespace kestrow
