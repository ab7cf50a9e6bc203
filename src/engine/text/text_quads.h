#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace kestrow {

/// What lies behind the letters. Lengths are in ems, so that they follow a text that shrinks.
struct TextOutline {
  float width = 0;  ///< At most kWidestOutline.
  float drop = 0;   ///< How far below the outline its shadow shows.
  Color color = kBlack;

  bool operator==(const TextOutline&) const = default;
};

inline constexpr float kWidestOutline = kFieldReach * 0.75f;
inline constexpr int kAllCharacters = std::numeric_limits<int>::max();

struct TextPaint {
  Color color;  ///< Of the letters. Its alpha fades everything.
  TextOutline outline;
  int visibleCharacters = kAllCharacters;

  bool operator==(const TextPaint&) const = default;
};

struct TextQuad {
  Sprite sprite;
  Rect rect;
  Color color;
  /// Above 0, the sprite's alpha is a distance field, and the shape is where that exceeds this value.
  float edge = 0;
};

/// Everything that draws the text, back to front: shadows, outlines, letters, pictures.
std::vector<TextQuad> MakeTextQuads(std::span<const ShapedCharacter> text, const TextLayout& layout,
                                    const TextPaint& paint);

/// Says which pictures `<sprite=0>`, `<sprite=1>`... stand for.
void SetInlineSprites(std::vector<Sprite> sprites);
/// Empty when there is none with that number.
Sprite InlineSprite(int number);

}  // namespace kestrow
