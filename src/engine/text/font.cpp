/*
 * Opens one face of a font file twice: in FreeType for pictures and measures, and in HarfBuzz for
 * shaping. Shape turns code points into glyph ids, which index the same face and so go straight to
 * Draw or Measure. Those two load into the face's single glyph slot, so each call overwrites what
 * the last one left there, const or not.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// The library owns its faces and closes them with itself.
Owned<FT_LibraryRec_, FT_Done_FreeType> OpenLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw FatalError("cannot start FreeType");
  return {library, {}};
}

FT_Face OpenFace(FT_Library library, const Font::Source& source) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, source.path.c_str(), source.index, &face)) {
    throw FatalError("cannot read the font " + source.path);
  }
  // A colour face uses the first bitmap size that it stores. Any other is scaled to the distance
  // field's em, where the width of 0 means "as the height".
  FT_HAS_COLOR(face) ? FT_Select_Size(face, 0) : FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
  return face;
}

// HarfBuzz counts references: the font keeps the face and the face keeps the file, so both local
// handles may go on return.
Owned<hb_font_t, hb_font_destroy> OpenShaper(const Font::Source& source) {
  const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(source.path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), source.index));
  return {hb_font_create(face.get()), {}};
}

}  // namespace

struct Font::Faces {
  explicit Faces(const Source& source)
      : outlines(OpenFace(library.get(), source)), shaper(OpenShaper(source)) {}

  // Must stay the first member: the constructor opens `outlines` from it, and it has to be
  // destroyed last.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library = OpenLibrary();
  FT_Face outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const Source& source) : source_(source), faces_(std::make_unique<Faces>(source)) {}
Font::~Font() = default;

bool Font::IsColor() const { return FT_HAS_COLOR(faces_->outlines); }

std::vector<RunGlyph> Font::Shape(std::u32string_view run) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const std::vector<std::uint32_t> codes(run.begin(), run.end());
  hb_buffer_add_utf32(buffer.get(), codes.data(), codes.size(), 0, -1);
  // Set before the guess below, which would otherwise take the language from the process's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_guess_segment_properties(buffer.get());

  // "fi" stays two letters, so that a caret or a typewriter can stop between them.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  const bool latin = hb_buffer_get_script(buffer.get()) == HB_SCRIPT_LATIN;
  hb_shape(faces_->shaper.get(), buffer.get(), &noLigatures, latin ? 1 : 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // No scale is set on the shaper, so positions come in font units: an advance of 600 in a
  // 1000-unit em is 0.6.
  const float unitsPerEm = hb_face_get_upem(hb_font_get_face(faces_->shaper.get()));
  std::vector<RunGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.id = infos[i].codepoint,
                      .source = infos[i].cluster,
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm,
                      .advance = places[i].x_advance / unitsPerEm});
  }
  return glyphs;
}

GlyphPicture Font::Draw(std::uint32_t glyph) const {
  return IsColor() ? DrawEmoji(*faces_->outlines, glyph)
                   : DrawLetter(*faces_->outlines, glyph, source_.embolden);
}

GlyphMeasure Font::Measure(std::uint32_t glyph) const { return MeasureEmoji(*faces_->outlines, glyph); }

}  // namespace kestrow
