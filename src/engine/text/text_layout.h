#pragma once

#include <span>
#include <vector>

#include "engine/text/shaped_text.h"

namespace kestrow {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextFormat {
  float size = 48;  ///< Of an em, in the box's units. One line needs a box this high.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  float shrinkTo = 0.5f;      ///< The smallest share of `size` to which it may shrink to fit; 1 for never.
  float lineSpacing = 1.25f;  ///< From baseline to baseline, in ems.
  /// A text a little too long for one line shrinks to stay on it, but not below this size, under which it
  /// wraps instead. Ignored unless smaller than `size`.
  float smallestOnOneLine = 0;

  bool operator==(const TextFormat&) const = default;
};

/// Where a character stands, in the box's space.
struct CharacterPlace {
  Vec2 pen;  ///< Its left end on the baseline.
  float width = 0;
  float size = 0;  ///< Of its em.
};

/// The middle of a capital letter above the baseline, in ems. Lines and inline pictures centre on it.
inline constexpr float kCapitalMiddle = 0.365f;

struct TextLayout {
  std::vector<CharacterPlace> places;  ///< One for each character.
  Rect bounds;                         ///< Of the lines, without outline and shadow.
  float fontSize = 0;                  ///< After shrinking.
  int lineCount = 0;
  bool overflows = false;  ///< It leaves the box, or a word had to be cut in two to stay inside.
};

/// Wraps, shrinks and aligns. A box without width or without height sets no limit in that direction.
TextLayout LayOutText(std::span<const ShapedCharacter> text, const TextFormat& format, Rect box);

}  // namespace kestrow
