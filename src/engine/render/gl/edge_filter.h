#pragma once

#include <span>

#include "engine/render/gl/state.h"

namespace kestrow::gl {

/// Draws a picture over the viewport, blending across the steps of its edges, beneath the overlay that the
/// bound framebuffer holds already. Where pixels are dear, this smooths a frame for a fraction of what
/// multisampling costs: it looks at each pixel once, however many triangles cover it. The overlay holds its
/// colours with alpha multiplied in, and nothing where it is transparent. The texture `texture` is `width` x
/// `height`, filters linearly and clamps to its edges. The bound framebuffer needs alpha and a depth buffer,
/// which this overwrites.
/// Only the rows from `first` up to `end`, counted from the bottom, are drawn, and nothing inside the boxes
/// `left`; what is drawn reads the picture up to `kSmoothingReach` pixels beyond.
void DrawWithSmoothEdges(unsigned texture, int width, int height, int first, int end,
                         std::span<const PixelBox> left = {});

/// How many pixels from itself, along a row or a column, a pixel looks for the ends of the edge it lies on.
inline constexpr int kSmoothingReach = 7;

}  // namespace kestrow::gl
