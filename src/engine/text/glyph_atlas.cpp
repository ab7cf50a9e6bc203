#include "engine/text/glyph_atlas.h"

#include <map>

#include "engine/base/worker.h"
#include "engine/render/sprite_atlas.h"

namespace kestrow {
namespace {

SpriteAtlas& Letters() {
  static SpriteAtlas letters;
  return letters;
}

SpriteAtlas& Emoji() {
  static SpriteAtlas emoji({.gap = 8, .texture = {.mipmaps = true}});
  return emoji;
}

/// Decoding an emoji's picture is nearly all that it costs, so it is done on a thread of its own while this
/// one goes on, with faces of its own; the font tells the size at once.
class EmojiDrawer {
 public:
  std::future<Bitmap> Draw(const Font& font, std::uint32_t glyph) {
    return worker_.Ask([this, source = font.From(), glyph] { return CopyOf(source).Draw(glyph).pixels; });
  }

 private:
  const Font& CopyOf(const Font::Source& source) {
    std::unique_ptr<Font>& copy = copies_[{source.path, source.index}];
    if (!copy) copy = std::make_unique<Font>(source);
    return *copy;
  }

  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> copies_;  ///< Used by the worker alone.
  Worker worker_;  ///< Last, so that it stops before the faces close.
};

AtlasGlyph Pack(const Font& font, std::uint32_t glyph) {
  if (font.IsColor()) {
    const GlyphMeasure measure = font.Measure(glyph);
    if (measure.pixels.x == 0) return {};
    static EmojiDrawer drawer;
    return {Emoji().Add(measure.pixels, drawer.Draw(font, glyph)), measure.bounds};
  }
  const GlyphPicture picture = font.Draw(glyph);
  return {picture.pixels.Width() == 0 ? Sprite() : Letters().Add(picture.pixels), picture.bounds};
}

}  // namespace

const AtlasGlyph& FindGlyph(const Font& font, std::uint32_t glyph) {
  static std::map<std::pair<const Font*, std::uint32_t>, AtlasGlyph> glyphs;
  const auto [place, isNew] = glyphs.try_emplace({&font, glyph});
  if (isNew) place->second = Pack(font, glyph);
  return place->second;
}

}  // namespace kestrow
