#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"

namespace kestrow::gl {

/// Blends across the steps of the edges in a finished picture. Where pixels are dear, this smooths a frame
/// for a fraction of what multisampling costs: it looks at each pixel once, however many triangles cover it,
/// and searches along edges only in the blocks of the picture that hold a step.
class EdgeFilter {
 public:
  /// Redraws the steps in the bound framebuffer, whose pixels from (0, 0) to (`width`, `height`) must
  /// already be those of `texture`.
  void Smooth(unsigned texture, int width, int height);

  /// Searches every block, as a check that the blocks found hold every step.
  bool searchEverywhere = false;

 private:
  /// Finds the blocks with a step in them, one pixel a block, and reads them into `marked_`.
  void MarkBlocks(unsigned texture, int width, int height);
  /// The ends of the runs of marked blocks along each row, from `marked_`.
  void FindRuns();

  Object marks_{Kind::Texture};
  Object marksFramebuffer_{Kind::Framebuffer};
  glm::ivec2 marksSize_{0};
  std::vector<Pixel> marked_;  ///< Row by row from the bottom.
  Object runs_{Kind::VertexArray};
  Object runEnds_{Kind::Buffer};
  std::vector<Vec2> ends_;  ///< In pairs, one pair a run, across the blocks' middle row.
};

}  // namespace kestrow::gl
