#pragma once

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace kestrow {

struct AtlasGlyph {
  Sprite sprite;  ///< Empty for a glyph without ink. A letter is white, with its distance field as alpha.
  Rect bounds;    ///< In ems from the pen on the baseline.
};

/// Draws the glyph into a shared atlas when it is first asked for. There is one picture for each glyph,
/// whatever sizes it is shown at, and it stays for the run: `font` must be one of FontSet::Shared().
const AtlasGlyph& FindGlyph(const Font& font, std::uint32_t glyph);

}  // namespace kestrow
