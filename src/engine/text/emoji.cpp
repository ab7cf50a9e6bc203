#include "engine/text/emoji.h"

#include "engine/base/log.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/unicode.h"

namespace kestrow {
namespace {

/// The font's pictures have clear margins at their sides, which would squeeze them in a square box.
Sprite CutSquare(Sprite sprite) {
  const Vec2 pixels = sprite.PixelSize();
  const float margin = (pixels.x - pixels.y) / 2 / sprite.texture->Size().x;
  sprite.uv.min.x += margin;
  sprite.uv.max.x -= margin;
  return sprite;
}

Sprite FindEmoji(std::string_view emoji) {
  const Font& font = FontSet::Shared().Emoji();
  const std::vector<RunGlyph> glyphs = font.Shape(DecodeUtf8(emoji));
  if (glyphs.size() != 1 || glyphs.front().id == 0) return {};
  const Sprite& sprite = FindGlyph(font, glyphs.front().id).sprite;
  return sprite ? CutSquare(sprite) : sprite;
}

}  // namespace

Sprite EmojiSprite(std::string_view emoji) {
  if (Sprite sprite = FindEmoji(emoji)) return sprite;
  Log::Error("There is no emoji \"{}\"", emoji);
  return FindEmoji("❓");
}

}  // namespace kestrow
