#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/glyph_picture.h"

namespace kestrow {

/// One glyph of a shaped run. Lengths are in ems.
struct RunGlyph {
  std::uint32_t id = 0;
  size_t source = 0;  ///< The first code point of the run that it draws.
  Vec2 offset;        ///< From the pen.
  float advance = 0;
};

/// One face of a font file.
class Font {
 public:
  struct Source {
    std::string path;
    int index = 0;       ///< Of the face in a collection.
    float embolden = 0;  ///< Ems added to every stroke, to bring a lighter face up to the main one.
  };

  /// Throws FatalError when the file is not a font.
  explicit Font(const Source& source);
  ~Font();

  bool IsColor() const;

  /// Shapes code points of one script. Glyphs come in the order in which they are drawn, left to right.
  std::vector<RunGlyph> Shape(std::u32string_view run) const;

  GlyphPicture Draw(std::uint32_t glyph) const;
  /// What `Draw` would give of a colour glyph, but its pixels.
  GlyphMeasure Measure(std::uint32_t glyph) const;

  /// Where it was opened from: another thread opens its own copy, since a face serves one thread at a time.
  const Source& From() const { return source_; }

 private:
  struct Faces;
  Source source_;
  std::unique_ptr<Faces> faces_;
};

}  // namespace kestrow
