#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {

/// What is drawn over the world hides wholly and opaquely: rows at the bottom and the top of the frame, and
/// boxes of its pixels.
struct HiddenParts {
  int bottom = 0;
  int top = 0;
  std::vector<PixelBox> boxes;

  bool operator==(const HiddenParts&) const = default;
};

/// Colour and depth to draw into, away from any window.
class Target {
 public:
  /// Makes this the framebuffer, at that size in pixels, with the viewport over all of it. With `depth`, the
  /// depth is that renderbuffer, which other targets bound at the same size and samples may share, instead of
  /// one of its own: fit for targets of which each frame's drawing first writes every depth that it tests.
  void Bind(int width, int height, int samples = 0, Object* depth = nullptr);
  /// The same, with one sample a pixel that can be read as a texture, and a depth buffer if asked for: its
  /// own, or the one of the framebuffer bound, where that has one of the same size (`BoundDepth`).
  void BindPicture(int width, int height, bool depth = true, unsigned borrowedDepth = 0);
  /// Whether it still holds what was drawn into it: false before the first `Bind`, and once the context that
  /// it was made in is gone.
  bool Exists() const { return framebuffer_.Exists(); }
  /// Once `Bind` has made them: the renderbuffer of its colours, which other contexts that share its objects
  /// can read, and its framebuffer, which is this context's own.
  unsigned Colors() { return color_.Name(); }
  unsigned Framebuffer() { return framebuffer_.Name(); }
  /// Runs `draw` in this target, antialiased, and copies the colours to the framebuffer that was bound, which
  /// holds colours of the same format.
  void DrawSmoothly(int width, int height, const std::function<void()>& draw);
  /// The same, but smoothed by filtering the finished picture, which software GL affords at full frame rate.
  /// `overlay` is drawn first, into the bound framebuffer, which needs alpha and depth, and the smoothed
  /// picture is laid beneath it. Where the rows and boxes that the overlay says it hides wholly show
  /// nothing else, the world is drawn only as far into them as the filter reads, and filtered not at all.
  void DrawFiltered(int width, int height, const std::function<void()>& draw,
                    const std::function<HiddenParts()>& overlay);

 private:
  Object framebuffer_{Kind::Framebuffer};
  Object color_{Kind::Renderbuffer};
  Object picture_{Kind::Texture};  ///< The colours, instead of `color_`, where they are to be filtered.
  Object depth_{Kind::Renderbuffer};
  unsigned depthAttached_ = 0;  ///< The renderbuffer of depth attached, its own or another's; 0 for none.
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  bool filtered_ = false;
};

/// The depth renderbuffer of the framebuffer bound, if it has one of that size with one sample a pixel; 0 if
/// not. A picture drawn and used up before anything else in that framebuffer tests depth may borrow it.
unsigned BoundDepth(int width, int height);

/// What the bound framebuffer holds, exactly as stored. Waits for the drawing to finish.
Bitmap ReadPixels(int width, int height);
/// All of `framebuffer`, `width` by `height` pixels, into `rows`, from the bottom up as GL stores them. The
/// framebuffer bound for reading stays bound.
void ReadFramebuffer(unsigned framebuffer, int width, int height, std::vector<Pixel>& rows);
/// `count` rows of it from `first` up, counted from the bottom as GL stores them, into `rows`, which the
/// caller turns upright.
void ReadRows(int width, int first, int count, Pixel* rows);

}  // namespace kestrow::gl
