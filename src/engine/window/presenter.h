#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl/state.h"

namespace kestrow {

/// A frame drawn and handed over to be shown, and the mark after the last of it.
struct FinishedFrame {
  unsigned colors = 0;  ///< A renderbuffer, which contexts sharing the drawing context's objects can read.
  unsigned framebuffer = 0;  ///< The drawing context's own, holding `colors`, for that context to read.
  glm::ivec2 size{0};        ///< In pixels.
  gl::Fence filled;
};

/// Shows in the window the frames that the game's thread draws away from it, as soon as each is filled. All
/// of it is called on the game's thread, with the drawing context current.
class Presenter {
 public:
  virtual ~Presenter() = default;

  /// Hands `frame` over, and returns once the one before it has been taken out of its colours, so that the
  /// caller may draw into them again.
  virtual void Show(FinishedFrame frame) = 0;
  /// Returns once all that was handed over is on the screen.
  virtual void AwaitShown() = 0;
  /// Sleeps that long, while what was handed over is shown.
  virtual void Sleep(double seconds) = 0;
};

}  // namespace kestrow
