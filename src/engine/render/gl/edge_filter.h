#pragma once

namespace kestrow::gl {

/// Draws a picture over the viewport, blending across the steps of its edges, beneath an overlay. Where
/// pixels are dear, this smooths a frame for a fraction of what multisampling costs: it looks at each pixel
/// once, however many triangles cover it. The overlay holds its colours with alpha multiplied in, and nothing
/// where it is transparent: it is the texture `overlay`, whose steps are left unsmoothed where it hides them
/// wholly, or with `overlay` 0 what the bound framebuffer, which then needs alpha, holds already. The
/// textures are `width` x `height`, filter linearly and clamp to their edges. The bound framebuffer needs a
/// depth buffer, which this overwrites.
/// Only the rows from `first` up to `end`, counted from the bottom, are drawn; they read the picture up to
/// `kSmoothingReach` rows beyond.
void DrawWithSmoothEdges(unsigned texture, unsigned overlay, int width, int height, int first, int end);

/// How many pixels from itself, along a row or a column, a pixel looks for the ends of the edge it lies on.
inline constexpr int kSmoothingReach = 7;

}  // namespace kestrow::gl
