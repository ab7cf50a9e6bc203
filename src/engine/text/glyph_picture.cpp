/*
 * Turns one glyph of a FreeType face into pixels, with bounds in ems. A letter's outline is
 * loaded, thickened, measured, cut into straight pieces and made into a distance field, in that
 * order, since each step works on the result of the one before. An emoji's stored bitmap is copied
 * out with its alpha divided out of the colours. Everything is read from the face's one glyph
 * slot, so it must be used before the next load, and the face must have its size set beforehand. A
 * failed load gives an empty result.
 */
#include "engine/text/glyph_picture.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/text/distance_field.h"

namespace kestrow {
namespace {

constexpr float kUnitsPerPixel = 64;  // FreeType's fixed point.

/// Cuts an outline's lines and curves into short straight pieces.
class Flattener {
 public:
  /// `topLeft` is the picture's corner in the glyph's space, where y grows upwards.
  explicit Flattener(Vec2 topLeft) : topLeft_(topLeft) {}

  // FreeType hands `this` back to the static callbacks, which add to `pieces_`. It also closes
  // each contour itself. The pieces are moved out at the end, so a Flattener serves one outline.
  std::vector<OutlinePiece> Flatten(FT_Outline& outline) {
    const FT_Outline_Funcs steps{.move_to = Move, .line_to = Draw, .conic_to = Draw, .cubic_to = Draw};
    FT_Outline_Decompose(&outline, &steps, this);
    return std::move(pieces_);
  }

 private:
  using Point = const FT_Vector*;

  static Flattener& Self(void* self) { return *static_cast<Flattener*>(self); }
  static int Move(Point to, void* self) {
    Self(self).pen_ = Self(self).ToPixels(to);
    return 0;
  }
  static int Draw(Point to, void* self) { return Self(self).Curve({to}); }
  static int Draw(Point a, Point to, void* self) { return Self(self).Curve({a, to}); }
  static int Draw(Point a, Point b, Point to, void* self) { return Self(self).Curve({a, b, to}); }

  Vec2 ToPixels(Point point) const {
    // With the corner at (-14, 60), the point (64, 128) is pixel (1, 2) and becomes (15, 58), with
    // y now growing downwards.
    return (Vec2(point->x, point->y) / kUnitsPerPixel - topLeft_) * Vec2(1, -1);
  }

  // De Casteljau's method: each pass blends neighbouring points and leaves one fewer, until one
  // remains. The array is a copy, so the caller's control points survive.
  static Vec2 Bezier(std::array<Vec2, 4> points, int degree, float t) {
    for (; degree > 0; --degree) {
      for (int i = 0; i < degree; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points[0];
  }

  // Takes a line, a conic or a cubic, by the number of controls. Their polygon is never shorter
  // than the curve, so the piece count errs towards more. A length of 0 adds no piece, and the pen
  // is already at the end.
  int Curve(std::initializer_list<Point> controls) {
    std::array<Vec2, 4> points{pen_};
    int degree = 0;
    float length = 0;
    for (const Point control : controls) {
      points[++degree] = ToPixels(control);
      length += Distance(points[degree - 1], points[degree]);
    }
    const int count = CeilToInt(length / kLongestOutlinePiece);
    for (int i = 1; i <= count; ++i) {
      // The end is taken as it is: a rounding error there would leave the contour open.
      pieces_.push_back({pen_, i == count ? points[degree] : Bezier(points, degree, 1.0f * i / count)});
      pen_ = pieces_.back().to;
    }
    return 0;
  }

  Vec2 topLeft_;
  Vec2 pen_;
  std::vector<OutlinePiece> pieces_;
};

void Embolden(FT_Outline& outline, float ems) {
  // 0.028 ems make 0.028 * 64 * 64, rounded to 115 units or about 1.8 pixels. FreeType lets the
  // outline grow right and up, so it is moved back by half to stay centred. The advance that Shape
  // gives does not change.
  const FT_Pos growth = RoundToInt(ems * kFieldPixelsPerEm * kUnitsPerPixel);
  FT_Outline_Embolden(&outline, growth);
  FT_Outline_Translate(&outline, -growth / 2, -growth / 2);
}

Rect FieldPixelsOf(const FT_Outline& outline) {
  FT_BBox box;
  // This box holds the control points too, so it may be larger than the ink but never cuts it. An
  // xMin of 70 is 1.09 pixels, floored to 1, and less the reach of 14 it gives -13.
  FT_Outline_Get_CBox(&outline, &box);
  return {glm::floor(Vec2(box.xMin, box.yMin) / kUnitsPerPixel) - Vec2(kFieldReachPixels),
          glm::ceil(Vec2(box.xMax, box.yMax) / kUnitsPerPixel) + Vec2(kFieldReachPixels)};
}

Rect InEms(Rect bounds, const FT_FaceRec& face) {
  const float pixelsPerEm = face.size->metrics.y_ppem;
  return {bounds.min / pixelsPerEm, bounds.max / pixelsPerEm};
}

GlyphPicture Picture(Bitmap pixels, Rect bounds, const FT_FaceRec& face) {
  return {std::move(pixels), InEms(bounds, face)};
}

/// Of the emoji just loaded, in pixels from the pen.
Rect EmojiBounds(const FT_GlyphSlotRec& slot) {
  // `bitmap_top` is the height of the top edge above the baseline, so the lower edge lies `size.y`
  // below that: a top of 100 with 128 rows gives -28.
  const Vec2 size(slot.bitmap.width, slot.bitmap.rows);
  const Vec2 corner(slot.bitmap_left, slot.bitmap_top - size.y);
  return {corner, corner + size};
}

/// FreeType multiplies alpha into the colours. Taking it out again, by alpha and then by channel, is most of
/// the work of an emoji, so each answer is worked out once, as `ToPixel` would give it.
class Unmultiplier {
 public:
  Unmultiplier() {
    for (int alpha = 0; alpha < 256; ++alpha) {
      // At alpha 0 there is nothing to divide out, and 1 avoids a division by zero. At alpha 128 a
      // stored 64 becomes 0.5.
      const float divisor = std::max<float>(alpha, 1);
      for (int channel = 0; channel < 256; ++channel) {
        channels_[alpha][channel] = ToPixel({channel / divisor, 0, 0}).r;
      }
      alphas_[alpha] = ToPixel({0, 0, 0, alpha / 255.0f}).a;
    }
  }

  Pixel operator()(const std::uint8_t* bgra) const {
    const auto& row = channels_[bgra[3]];
    return {row[bgra[2]], row[bgra[1]], row[bgra[0]], alphas_[bgra[3]]};
  }

 private:
  std::array<std::array<std::uint8_t, 256>, 256> channels_;
  std::array<std::uint8_t, 256> alphas_;
};

}  // namespace

GlyphPicture DrawLetter(FT_FaceRec& face, std::uint32_t glyph, float embolden) {
  // Refers to the slot itself, so it shows the new glyph once the load below has run. A space
  // loads well but has no points.
  FT_Outline& outline = face.glyph->outline;
  if (FT_Load_Glyph(&face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || outline.n_points == 0) return {};
  Embolden(outline, embolden);
  const Rect bounds = FieldPixelsOf(outline);
  const std::vector<OutlinePiece> pieces = Flattener({bounds.min.x, bounds.max.y}).Flatten(outline);
  return Picture(MakeDistanceField(pieces, bounds.Size(), kFieldReachPixels), bounds, face);
}

GlyphPicture DrawEmoji(FT_FaceRec& face, std::uint32_t glyph) {
  const FT_Bitmap& bitmap = face.glyph->bitmap;
  if (FT_Load_Glyph(&face, glyph, FT_LOAD_COLOR) || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  static const Unmultiplier unmultiplied;
  Bitmap pixels(bitmap.width, bitmap.rows);
  for (int y = 0; y < pixels.Height(); ++y) {
    // Rows are found by the pitch, in bytes, which need not equal four times the width.
    const std::uint8_t* bgra = bitmap.buffer + y * bitmap.pitch;
    Pixel* row = pixels.Pixels().data() + static_cast<std::size_t>(y) * pixels.Width();
    for (int x = 0; x < pixels.Width(); ++x) row[x] = unmultiplied(bgra + 4 * x);
  }
  return Picture(std::move(pixels), EmojiBounds(*face.glyph), face);
}

GlyphMeasure MeasureEmoji(FT_FaceRec& face, std::uint32_t glyph) {
  const FT_Bitmap& bitmap = face.glyph->bitmap;
  // Must accept and refuse the same glyphs as DrawEmoji, because the atlas takes this size before
  // the picture is drawn.
  if (FT_Load_Glyph(&face, glyph, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) ||
      bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
    return {};
  return {glm::ivec2(bitmap.width, bitmap.rows), InEms(EmojiBounds(*face.glyph), face)};
}

}  // namespace kestrow
