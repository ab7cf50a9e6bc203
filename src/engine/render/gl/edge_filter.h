#pragma once

namespace kestrow::gl {

/// Draws a picture over the viewport, blending across the steps of its edges, with `overlay` laid over it.
/// Where pixels are dear, this smooths a frame for a fraction of what multisampling costs: it looks at each
/// pixel once, however many triangles cover it. Both textures are `width` x `height`, filter linearly and
/// clamp to their edges; `overlay` holds its colours with alpha multiplied in, and nothing where it is
/// transparent. The picture's steps are smoothed only where the overlay does not hide them. The bound
/// framebuffer needs a depth buffer, which this overwrites.
void DrawWithSmoothEdges(unsigned texture, unsigned overlay, int width, int height);

}  // namespace kestrow::gl
