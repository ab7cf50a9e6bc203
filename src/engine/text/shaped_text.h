#pragma once

#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace kestrow {

/// One character as a reader counts them, ready to be set at any font size. Lengths are in ems.
struct ShapedCharacter {
  const Font* font = nullptr;    ///< Null for an inline sprite and a line end.
  std::vector<RunGlyph> glyphs;  ///< Their offsets count from the character's start.
  float advance = 0;             ///< Before `emphasis.scale`.
  Emphasis emphasis;
  bool mayStartLine = false;
  bool endsLine = false;
  bool isSpace = false;

  float Width() const { return advance * emphasis.scale; }
};

/// Chooses fonts and glyphs. Characters keep the text's order from left to right: there is no bidi pass
/// and no Arabic joining. A character that no font has becomes the main font's empty box.
std::vector<ShapedCharacter> ShapeText(const StyledText& text);

}  // namespace kestrow
