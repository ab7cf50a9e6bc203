/*
 * Turns styled text into characters with a font, glyphs and an advance in ems. Each character is
 * first described by itself; then neighbours with the same font are shaped as one run, and the
 * glyphs are dealt back to their characters. The font pointers belong to FontSet::Shared(). A
 * change of colour or size does not break a run, since neither affects shaping.
 */
#include "engine/text/shaped_text.h"

#include <span>

#include <unicode/uchar.h>

#include "engine/text/font_set.h"
#include "engine/text/unicode.h"

namespace kestrow {
namespace {

constexpr float kSpriteAdvance = 1.2f;

const Font* ChooseFont(std::u32string_view codes) {
  const Font* font = FontSet::Shared().FontFor(codes);
  return font ? font : &FontSet::Shared().Main();
}

ShapedCharacter Describe(std::u32string_view codes, const Emphasis& emphasis, bool mayStartLine) {
  // The last code point decides, so "\r\n" as one character ends the line as well.
  const bool endsLine = codes.back() == '\n' || codes.back() == '\r';
  return {.font = endsLine || emphasis.sprite ? nullptr : ChooseFont(codes),
          .advance = emphasis.sprite ? kSpriteAdvance : 0,
          .emphasis = emphasis,
          .mayStartLine = mayStartLine,
          .endsLine = endsLine,
          .isSpace = u_isWhitespace(codes.front()) != 0};
}

/// Such letters arrive in visual order. Shaped together, they would be turned round and joined again.
bool IsRightToLeft(std::u32string_view codes) {
  const UCharDirection direction = u_charDirection(codes.front());
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC || direction == U_ARABIC_NUMBER;
}

/// Shapes neighbours together, for kerning and conjuncts, and hands each the glyphs that start in it.
void ShapeRun(std::span<ShapedCharacter> characters, std::span<const std::u32string_view> codes) {
  // A run shares one font, so the first character speaks for all. Sprites and line ends have none
  // and keep the advance they were given.
  if (!characters.front().font) return;
  std::u32string run;
  std::vector<size_t> owners;
  for (size_t i = 0; i < codes.size(); ++i) {
    run += codes[i];
    // Notes the owner of each code point: characters of two and one code points give {0, 0, 1}, so
    // a glyph with source 2 goes to character 1.
    owners.resize(run.size(), i);
  }
  for (RunGlyph glyph : characters.front().font->Shape(run)) {
    ShapedCharacter& owner = characters[owners.at(glyph.source)];
    // The advance so far is where this glyph's pen stands within its character, so it must be
    // added before the advance grows.
    glyph.offset.x += owner.advance;
    owner.advance += glyph.advance;
    owner.glyphs.push_back(glyph);
  }
}

}  // namespace

std::vector<ShapedCharacter> ShapeText(const StyledText& text) {
  const std::vector<std::u32string_view> codes = SplitCharacters(text.codes);
  const std::vector<bool> opportunities = LineBreakOpportunities(text.codes);
  std::vector<ShapedCharacter> characters;
  for (const std::u32string_view character : codes) {
    // The views point into `text.codes`, so the distance is a code point index. The first code
    // point's emphasis serves the whole character.
    const size_t at = character.data() - text.codes.data();
    characters.push_back(Describe(character, text.emphasis[at], opportunities[at]));
  }

  const auto continuesRun = [&](size_t i) {
    return characters[i].font == characters[i - 1].font && !IsRightToLeft(codes[i]) &&
           !IsRightToLeft(codes[i - 1]);
  };
  // `end++` starts the next run with one character already in it, so no run is empty.
  for (size_t start = 0, end = 1; start < characters.size(); start = end++) {
    while (end < characters.size() && continuesRun(end)) ++end;
    ShapeRun(std::span(characters).subspan(start, end - start), std::span(codes).subspan(start, end - start));
  }
  return characters;
}

}  // namespace kestrow
