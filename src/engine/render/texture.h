#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"
#include "engine/render/mip_levels.h"

namespace kestrow {

struct TextureOptions {
  bool smooth = true;    ///< Blends neighbouring pixels.
  bool mipmaps = false;  ///< For pictures shown at half their size or less.
  bool repeat = false;   ///< Tiles, as a scrolling belt does.
};

enum class Progress {
  Stepped,  ///< Took a step.
  Waiting,  ///< For work elsewhere: another step now would do nothing.
  Done,     ///< `Finish` gives the pixels at once.
};

/// Pixels made a step at a time, so that no one frame has to wait for all of them.
class Painting {
 public:
  virtual ~Painting() = default;
  /// Does the next step, of a few milliseconds at most.
  virtual Progress Advance() = 0;
  /// Does whatever is left, however long it takes, and gives the pixels.
  virtual Bitmap Finish() = 0;
};

using PaintingMaker = std::function<std::unique_ptr<Painting>()>;

/// A bitmap that can be drawn. It reaches the graphics card when first needed, and may be kept in a static.
/// Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
///
/// A painted texture lets its pixels in main memory go once they are on the card, and paints them again
/// only if they are asked for or the card's copy is lost with its context: most pictures are never edited,
/// and a second copy of each would cost tens of MiB. Writing to it or editing it keeps them from then on.
class Texture {
 public:
  explicit Texture(Bitmap pixels, TextureOptions options = {});
  /// Calls `paint`, which must give that size, only once the pixels are needed.
  Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options = {});
  /// The same, for pixels that can also be made in steps over several frames (see `PaintSomeMore`). Made
  /// at once, when they are needed at once, they are made by the same steps.
  Texture(int width, int height, PaintingMaker painting, TextureOptions options = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  /// Whether its pixels are made, in main memory or on the card.
  bool IsPainted() const;
  /// Paints it now unless it is painted: for a painter that draws with GL, before a pass sets GL up.
  void PaintNow();
  /// Begins to make the levels of its painted pixels on a thread of their own, for a picture that is about to
  /// be shown: the frame that first sends it then takes them as they are, or waits for them.
  void MakeLevelsAside();
  /// Whether `PaintSomeMore` can make its pixels a step at a time.
  bool PaintsInSteps() const { return makePainting_ != nullptr; }
  /// Takes the next step towards its pixels, which are painted once it gives `Done`. A painting that was
  /// started and then needed at once is finished, not begun again.
  Progress PaintSomeMore();
  /// Whether its pixels and all their levels are made and wait only to be sent.
  bool IsReadyToSend() const;
  const Bitmap& Pixels();
  /// Replaces a patch whose top left corner is at (x, y); only those rows are sent again.
  void Write(const Bitmap& patch, int x, int y);
  /// For changing pixels anywhere, before the next frame is drawn.
  Bitmap& Edit();

  /// Whether the card holds all of it as it stands, so that binding it sends nothing.
  bool IsSent() const { return object_.Exists() && staleTop_ >= staleBottom_; }
  const TextureOptions& Options() const { return options_; }
  /// For a picture that is written to before anything shows it, as an atlas's new page: its levels are made
  /// on a thread of their own and sent at the start of a later frame, so that the frame which first shows it
  /// need not make and send them all.
  static void SendAhead(const std::shared_ptr<Texture>& texture);
  /// Sends those that are ready; the renderer calls it at the start of each frame.
  static void SendTheOnesAhead();

  /// For the engine's painters. **Shaders read it with alpha multiplied in**, so that edges filter cleanly:
  /// blend with (ONE, ONE_MINUS_SRC_ALPHA). Leaves texture unit 0 active, with this bound.
  void Bind();

 private:
  void Allocate();
  void KeepPixels();
  void SendStaleRows();
  void SendWhole();
  void MarkStale(int top, int bottom);

  int width_;
  int height_;
  Bitmap pixels_;
  bool hasPixels_ = true;               ///< Whether `pixels_` holds the picture.
  std::function<Bitmap()> paint_;       ///< Makes the pixels again; none once they have been edited.
  PaintingMaker makePainting_;          ///< For `PaintSomeMore`, while `paint_` is set.
  std::unique_ptr<Painting> painting_;  ///< Under way.
  TextureOptions options_;
  int staleTop_ = 0;
  int staleBottom_ = 0;  ///< One past the last stale row.
  bool writtenTo_ = false;
  std::vector<MipLevel> smaller_;                ///< As on the card, once it has been written to.
  std::future<std::vector<MipLevel>> prepared_;  ///< All its levels, for a picture painted in steps.
  gl::Object object_{gl::Kind::Texture};
};

using SharedTexture = std::shared_ptr<Texture>;

/// The edges of a nine-slice sprite that do not stretch, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A picture: a part of a texture. A cheap value; one without a texture is "no picture".
struct Sprite {
  SharedTexture texture;
  Rect uv{{0, 0}, {1, 1}};  ///< `min` is the picture's top left corner and `max` its bottom right.
  SpriteBorder border;
  float pixelsPerUnit = 1;  ///< Texture pixels to one unit of the virtual screen, at its natural size.

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  Vec2 PixelSize() const { return texture ? texture->Size() * uv.Size() : Vec2(0); }
  /// Its natural size in virtual-screen units.
  Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
  /// The texture coordinates of a point given from the bottom left (0, 0) to the top right (1, 1).
  Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * Vec2(fraction.x, 1 - fraction.y); }
};

/// A sprite with a texture of its own.
inline Sprite MakeSprite(Bitmap pixels, TextureOptions options = {}) {
  return {.texture = std::make_shared<Texture>(std::move(pixels), options)};
}

}  // namespace kestrow
