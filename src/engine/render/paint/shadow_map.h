#pragma once

#include <optional>
#include <span>

#include "engine/render/lighting.h"
#include "engine/render/paint/batcher.h"

namespace kestrow {

/// The depth of the world as the sun sees it.
class ShadowMap {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kTextureUnit = 1;

  /// The sun's view of just the part of `world` that the camera sees within the shadows' reach, if any. It
  /// changes size in steps and moves by whole texels, so that edges do not crawl as the camera moves.
  static std::optional<View> Fit(const View& camera, const Lighting& lighting, const Bounds& world);

  /// Leaves the map bound to its texture unit, and the framebuffer as it was.
  void Draw(const View& sun, std::span<const Batch> batches);

 private:
  void BindAsTarget();

  gl::Object depth_{gl::Kind::Texture};
  gl::Object framebuffer_{gl::Kind::Framebuffer};
};

}  // namespace kestrow
