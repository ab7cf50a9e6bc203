#pragma once

#include <span>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/ui/paint/draw_list.h"

namespace kestrow {

class Camera;
struct UiLayer;

/// Draws canvases into the bound framebuffer and viewport. It may leave blending on and face culling off.
class UiPainter {
 public:
  UiPainter();

  /// After everything else, with the viewport over the virtual screen, and best without multisampling.
  /// Returns the window's rows at its bottom and top, and the boxes of its pixels, that it covers wholly and
  /// opaquely.
  gl::HiddenParts DrawOverlays();
  /// The world canvases as a camera sees them, far to near, hidden by what its depth buffer holds.
  void DrawWorld(const Camera& camera);
  /// Draws one empty triangle of each kind that `DrawOverlays` draws, into the bound framebuffer, so that
  /// software GL compiles what they need ahead of the first frame. Leaves GL's state as it found it.
  void MeetKindsOfDraw();

 private:
  void Gather(const UiLayer& layer);
  void Flush(const Mat4& canvasToClip);
  /// The switches that every batch is drawn with.
  static void SetBlending();
  void UseProgram(UiShading shading, const Mat4& canvasToClip);

  DrawList list_;
  gl::Geometry geometry_;
  std::array<gl::Program, 4> programs_;  ///< By UiShading.
};

/// The rows at the bottom and the top of a window `window` pixels large that the rects `opaque`, in its
/// pixels counted from the bottom, cover from side to side, and the boxes of pixels that they cover
/// elsewhere. Only rows at the edges count: the world needs drawing and smoothing as one piece.
gl::HiddenParts PartsCoveredBy(std::span<const Rect> opaque, glm::ivec2 window);

}  // namespace kestrow
