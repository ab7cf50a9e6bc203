/*
 * Turns laid-out characters into sprite rectangles ready for drawing. MakeTextQuads keeps the
 * visible characters and sends one QuadBuilder over them several times: shadow and outline if
 * wanted, then letters, then pictures. Quads are appended, so the order of the passes is the order
 * of drawing. Numbered pictures come from one shared list, which SetInlineSprites replaces as a
 * whole.
 */
#include "engine/text/text_quads.h"

#include "engine/text/glyph_atlas.h"

namespace kestrow {
namespace {

constexpr float kPictureHeight = 1.15f;
/// Ems left round a shape for its soft edge: a pixel of the smallest text in the smallest window.
constexpr float kFringe = 0.06f;

std::vector<Sprite> inlineSprites;

Rect Inset(Rect rect, Vec2 margin) { return {rect.min + margin, rect.max - margin}; }

/// One pass over the letters.
struct Layer {
  float grow = 0;              ///< Ems by which the shapes are fattened.
  float drop = 0;              ///< Ems by which they are lowered.
  std::optional<Color> color;  ///< Without one, each letter has its own.
};

// Refers to the text and the layout without copying them, so both must outlive it. Character i
// stands at places[i], so the layout needs at least as many places as the text has characters.
class QuadBuilder {
 public:
  QuadBuilder(std::span<const ShapedCharacter> text, const TextLayout& layout, Color color)
      : text_(text), layout_(layout), color_(color) {}

  void AddLetters(const Layer& layer) {
    for (size_t i = 0; i < text_.size(); ++i) {
      if (!text_[i].font || text_[i].font->IsColor()) continue;
      const Color color = ColorOf(layer.color ? layer.color : text_[i].emphasis.color);
      for (const RunGlyph& glyph : text_[i].glyphs) {
        AddLetter(FindGlyph(*text_[i].font, glyph.id), glyph.offset, layout_.places[i], layer, color);
      }
    }
  }

  void AddPictures() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const ShapedCharacter& character = text_[i];
      if (character.emphasis.sprite) AddPicture(InlineSprite(*character.emphasis.sprite), layout_.places[i]);
      if (character.font && character.font->IsColor() && !character.glyphs.empty()) {
        AddPicture(FindGlyph(*character.font, character.glyphs.front().id).sprite, layout_.places[i]);
      }
    }
  }

  std::vector<TextQuad> Take() { return std::move(quads_); }

 private:
  Color ColorOf(const std::optional<Color>& own) const {
    return own ? own->WithAlpha(own->a * color_.a) : color_;
  }

  /// The quad is cut down to the part of the field that this layer shows: software GL pays by the pixel.
  void AddLetter(const AtlasGlyph& glyph, Vec2 offset, const CharacterPlace& place, const Layer& layer,
                 Color color) {
    if (!glyph.sprite) return;
    // The margin that this layer leaves empty, in ems. More growth leaves less to cut, and the
    // floor of 0 keeps the quad within the glyph's bounds.
    const Vec2 unused(std::max(kFieldReach - layer.grow - kFringe, 0.0f));
    const Rect shown = Inset(glyph.bounds, unused);
    const Vec2 pen = place.pen + (offset - Vec2(0, layer.drop)) * place.size;
    // The edge falls as the shape grows: 0.5 for plain letters, 0.125 at the widest outline (0.5 -
    // 0.5 * 0.75). At 0 the quad would no longer count as a distance field.
    quads_.push_back({.sprite = glyph.sprite,
                      .rect = {pen + shown.min * place.size, pen + shown.max * place.size},
                      .color = color,
                      .edge = 0.5f - 0.5f * layer.grow / kFieldReach});
    // Cut by the same share as the rectangle, or the letter would be stretched.
    quads_.back().sprite.uv = Inset(glyph.sprite.uv, glyph.sprite.uv.Size() * unused / glyph.bounds.Size());
  }

  void AddPicture(const Sprite& sprite, const CharacterPlace& place) {
    if (!sprite) return;
    const Vec2 pixels = sprite.PixelSize();
    // The smaller scale wins, so the picture keeps its proportions: 100 by 50 pixels at size 40
    // and width 40 take min(0.92, 0.4) and become 40 by 20.
    const Vec2 half =
        pixels * std::min(place.size * kPictureHeight / pixels.y, place.width / pixels.x) / 2.0f;
    const Vec2 center = place.pen + Vec2(place.width / 2, place.size * kCapitalMiddle);
    quads_.push_back({sprite, {center - half, center + half}, kWhite.WithAlpha(color_.a)});
  }

  std::span<const ShapedCharacter> text_;
  const TextLayout& layout_;
  Color color_;
  std::vector<TextQuad> quads_;
};

}  // namespace

std::vector<TextQuad> MakeTextQuads(std::span<const ShapedCharacter> text, const TextLayout& layout,
                                    const TextPaint& paint) {
  // A negative count shows nothing. Places go by index, so a partly shown text does not shift.
  const size_t visible = std::min<size_t>(text.size(), std::max(paint.visibleCharacters, 0));
  const TextOutline& outline = paint.outline;
  const float width = Clamp(outline.width, 0, kWidestOutline);
  QuadBuilder builder(text.first(visible), layout, paint.color);
  if (outline.drop != 0) builder.AddLetters({.grow = width, .drop = outline.drop, .color = outline.color});
  if (width > 0) builder.AddLetters({.grow = width, .color = outline.color});
  builder.AddLetters({});
  builder.AddPictures();
  return builder.Take();
}

void SetInlineSprites(std::vector<Sprite> sprites) { inlineSprites = std::move(sprites); }

Sprite InlineSprite(int number) {
  return number >= 0 && number < std::ssize(inlineSprites) ? inlineSprites[number] : Sprite{};
}

}  // namespace kestrow
