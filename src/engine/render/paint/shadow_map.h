#pragma once

#include <optional>
#include <span>

#include "engine/render/lighting.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"

namespace kestrow {

/// The depth of the world as the sun sees it.
class ShadowMap {
 public:
  /// Texels along each side. Software GL takes one shadow tap for each square of four pixels, and a map
  /// finer than those taps costs it a twentieth of each frame for edges that look the same.
  static int Size();
  static constexpr int kTextureUnit = 1;

  /// The sun's view of just the part of `world` that the camera sees within the shadows' reach, if any. It
  /// changes size in steps and moves by whole texels, so that edges do not crawl as the camera moves.
  static std::optional<View> Fit(const View& camera, const Lighting& lighting, const Bounds& world);

  /// Leaves the map bound to its texture unit. False, with nothing drawn, if nothing casts a shadow there.
  bool Draw(const View& sun, const WorldList& list);

  /// The view that the map holds, for a frame that follows the one which drew it, if the map covers all of
  /// `sun`. Shadows then trail their casters by a frame, which nobody sees, and every other frame is spared
  /// the map's cost.
  std::optional<View> Reusable(const View& sun);

 private:
  void BindAsTarget();

  std::optional<View> drawn_;  ///< What the map holds, while it may be used again.
  gl::Object depth_{gl::Kind::Texture};
  gl::Object framebuffer_{gl::Kind::Framebuffer};
  Surface casters_;
  gl::Geometry stream_{SurfaceLayout(), true};
};

}  // namespace kestrow
