#pragma once

namespace kestrow::gl {

/// Draws a picture over the viewport, blending across the steps of its edges. Where pixels are dear, this
/// smooths a frame for a fraction of what multisampling costs: it looks at each pixel once, however many
/// triangles cover it. `texture` must filter linearly and clamp to its edges. The bound framebuffer needs a
/// depth buffer, which this overwrites.
void DrawWithSmoothEdges(unsigned texture, int width, int height);

}  // namespace kestrow::gl
