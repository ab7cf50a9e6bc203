#include "engine/text/glyph_atlas.h"

#include <map>

#include "engine/render/sprite_atlas.h"

namespace kestrow {
namespace {

Sprite Pack(const Bitmap& picture, bool color) {
  static SpriteAtlas letters;
  static SpriteAtlas emoji({.gap = 8, .texture = {.mipmaps = true}});
  if (picture.Width() == 0) return {};
  return (color ? emoji : letters).Add(picture);
}

}  // namespace

const AtlasGlyph& FindGlyph(const Font& font, std::uint32_t glyph) {
  static std::map<std::pair<const Font*, std::uint32_t>, AtlasGlyph> glyphs;
  const auto [place, isNew] = glyphs.try_emplace({&font, glyph});
  if (isNew) {
    const GlyphPicture picture = font.Draw(glyph);
    place->second = {Pack(picture.pixels, font.IsColor()), picture.bounds};
  }
  return place->second;
}

}  // namespace kestrow
