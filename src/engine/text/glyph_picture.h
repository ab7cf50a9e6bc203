#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

struct FT_FaceRec_;

namespace kestrow {

/// Letters are stored as distance fields, so that one picture serves every size, outline and shadow.
inline constexpr int kFieldPixelsPerEm = 64;
inline constexpr int kFieldReachPixels = 14;
/// How far from a letter's edge, in ems, its field still tells the distance.
inline constexpr float kFieldReach = static_cast<float>(kFieldReachPixels) / kFieldPixelsPerEm;

/// Empty for a glyph without ink.
struct GlyphPicture {
  Bitmap pixels;
  Rect bounds;  ///< In ems from the pen on the baseline.
};

/// A letter's distance field (see MakeDistanceField), its strokes made thicker by `embolden` ems.
GlyphPicture DrawLetter(FT_FaceRec_& face, std::uint32_t glyph, float embolden);

/// An emoji in its colours, at the size that the font stores.
GlyphPicture DrawEmoji(FT_FaceRec_& face, std::uint32_t glyph);

/// The size and bounds that `DrawEmoji` would give, told by the font without decoding its picture.
struct GlyphMeasure {
  glm::ivec2 pixels{0};  ///< None for a glyph without a picture.
  Rect bounds;
};
GlyphMeasure MeasureEmoji(FT_FaceRec_& face, std::uint32_t glyph);

}  // namespace kestrow
