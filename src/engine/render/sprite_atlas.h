#pragma once

#include <future>

#include "engine/render/texture.h"

namespace kestrow {

struct SpriteAtlasOptions {
  int pageSize = 1024;
  /// Clear pixels between sprites. Each starts on a multiple of it, so a gap of 8 lasts for three mipmaps.
  int gap = 1;
  TextureOptions texture;
};

/// Packs small pictures side by side on shared textures, so that many are drawn in one call. Nothing is
/// ever taken out; a full page lives as long as its sprites do.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(SpriteAtlasOptions options = {}) : options_(options) {}

  /// A picture too large for a page gets a texture of its own.
  Sprite Add(const Bitmap& picture);
  /// The same for a picture of that size still being made elsewhere. It is written in before the next frame
  /// is drawn, which waits for it if need be, or at once if a frame is being drawn; until then its place is
  /// clear.
  Sprite Add(glm::ivec2 size, std::future<Bitmap> picture);
  /// Writes in every picture that `Add` was given still being made. The renderer calls it as it begins to
  /// draw; whoever reads a page's pixels before that calls it first.
  static void WriteThoseMadeElsewhere();

 private:
  int Padded(int length) const { return (length + 2 * options_.gap - 1) / options_.gap * options_.gap; }
  /// Where a picture of that size goes; a page that is full makes way for a new one.
  glm::ivec2 Place(glm::ivec2 size);
  void MakeRoom(glm::ivec2 cell);

  SpriteAtlasOptions options_;
  SharedTexture page_;
  glm::ivec2 cursor_;  ///< Pictures fill a shelf from left to right, and shelves the page from the top.
  int shelfHeight_ = 0;
};

}  // namespace kestrow
