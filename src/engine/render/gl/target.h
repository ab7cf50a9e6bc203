#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"

namespace kestrow::gl {

/// Colour and depth to draw into, away from any window.
class Target {
 public:
  /// Makes this the framebuffer, at that size in pixels, with the viewport over all of it.
  void Bind(int width, int height, int samples = 0);
  /// Runs `draw` in this target, antialiased, and copies the colours to the framebuffer that was bound.
  void DrawSmoothly(int width, int height, const std::function<void()>& draw);

 private:
  Object framebuffer_{Kind::Framebuffer};
  Object color_{Kind::Renderbuffer};
  Object depth_{Kind::Renderbuffer};
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
};

/// What the bound framebuffer holds, exactly as stored. Waits for the drawing to finish.
Bitmap ReadPixels(int width, int height);

}  // namespace kestrow::gl
