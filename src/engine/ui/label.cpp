/*
 * Turns text into quads in three cached stages: shaping, layout and quads. Paint pulls on Layout,
 * which pulls on Shaped, and a stage that is made anew clears the key of the next, so a change
 * travels down the chain at the next reading. Nothing has to announce a change, since a stage
 * compares its key with the present fields.
 */
#include "engine/ui/label.h"

#include <fmt/core.h>

#include "engine/text/font_set.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/draw_list.h"

namespace kestrow {

Label::Label(std::string_view text, const TextStyle& style)
    : format(style.format), outline(style.outline), text_(text) {
  // The colour belongs to the base class, so the initialiser list cannot set it.
  color = style.color;
}

StyledText Label::Parse() const { return markup ? ParseMarkup(text_, format.size) : PlainText(text_); }

const std::vector<ShapedCharacter>& Label::Shaped() const {
  const auto source = std::tie(text_, markup, format.size);
  if (!shapedFrom_ || *shapedFrom_ != source) {
    shaped_ = ShapeText(Parse());
    shapedFrom_ = source;
    laidOutFrom_.reset();
  }
  return shaped_;
}

const TextLayout& Label::Layout() const {
  // Comes before the key is compared, because shaping anew resets that key.
  const std::vector<ShapedCharacter>& characters = Shaped();
  const std::pair source(format, GetRect().LocalRect());
  if (laidOutFrom_ != source) {
    layout_ = LayOutText(characters, format, source.second);
    laidOutFrom_ = source;
    paintedFrom_.reset();
  }
  return layout_;
}

Vec2 Label::PreferredSize() const {
  TextFormat unshrunk = format;
  unshrunk.shrinkTo = 1;
  const auto sizeWithin = [&](float width) {
    return LayOutText(Shaped(), unshrunk, {{}, {width, 0}}).bounds.Size();
  };
  return {sizeWithin(0).x, sizeWithin(GetRect().Size().x).y};
}

std::vector<std::string> Label::MissingGlyphs() const {
  std::vector<std::string> missing;
  StyledText text = Parse();
  for (size_t i = 0; i < text.codes.size(); ++i) {
    const std::optional<int> sprite = text.emphasis[i].sprite;
    // A sprite's code is blanked so that it is not looked up as a character below.
    if (sprite) text.codes[i] = U' ';
    if (sprite && !InlineSprite(*sprite)) missing.push_back(fmt::format("<sprite={}>", *sprite));
  }
  std::ranges::move(MissingCharacters(EncodeUtf8(text.codes)), std::back_inserter(missing));
  return missing;
}

void Label::Paint(DrawList& list) const {
  const TextLayout& layout = Layout();
  TextPaint paint{color, outline, visibleCharacters};
  // The outline lies under the letters as well as round them, and would darken them as they fade.
  paint.outline.color.a *= std::pow(Clamp01(color.a) * list.pen.alpha, 2.0f);
  // The pen's alpha is part of this key, so a fading group remakes the quads but not the layout.
  // At half alpha the outline keeps a quarter of its own.
  if (paintedFrom_ != paint) {
    // The call to Layout above has already brought shaped_ up to date.
    quads_ = MakeTextQuads(shaped_, layout, paint);
    paintedFrom_ = paint;
  }
  for (const TextQuad& quad : quads_) {
    if (quad.edge > 0) {
      list.Field(quad.sprite, quad.rect, quad.color, quad.edge);
    } else {
      list.Picture(quad.sprite, quad.rect, quad.color);
    }
  }
}

Label& AddWorldLabel(Node& parent, std::string name, const Pose& pose, Vec2 size, std::string_view text,
                     const TextStyle& style) {
  return AddWorldCanvas(parent, std::move(name), size, pose).Add<Label>(text, style);
}

}  // namespace kestrow
