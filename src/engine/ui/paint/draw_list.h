#pragma once

#include <span>

#include "engine/render/texture.h"
#include "engine/ui/paint/box_style.h"
#include "engine/ui/paint/pen.h"

namespace kestrow {

/// One shader each: software GL runs every branch of a shader for every pixel, so each does just one thing.
enum class UiShading { Flat, Box, Picture, Field };

struct UiVertex {
  Vec2 position;
  Vec2 uv;      ///< For a box, the point from its middle.
  Pixel color;  ///< Alpha multiplied in, as in `outlineColor`.
  Pixel outlineColor;
  Vec4 box;          ///< Half the size of its straight part, its radius and its outline.
  float amount = 0;  ///< A box's blur, a picture's greyscale or a field's edge.
};

struct UiBrush {
  UiShading shading = UiShading::Flat;
  SharedTexture texture;

  bool operator==(const UiBrush&) const = default;
};

/// Triangles for one draw call.
struct UiBatch {
  UiBrush brush;
  std::vector<std::uint32_t> indices;
};

/// What one canvas shows, gathered back to front as plain data. It knows nothing of GL.
class DrawList {
 public:
  /// A corner of a free-form polygon.
  struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  /// Puts the pen back as it was when the scope ends.
  class Scope {
   public:
    explicit Scope(DrawList& list) : list_(list), saved_(list.pen) {}
    ~Scope() { list_.pen = std::move(saved_); }

   private:
    DrawList& list_;
    Pen saved_;
  };

  Pen pen;

  void Box(Rect rect, const BoxStyle& style, Color tint = kWhite);
  /// A stroke with round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  /// An additive picture only adds light.
  void Picture(const Sprite& sprite, Rect rect, Color tint = kWhite, bool additive = false);
  /// The shape where the sprite's alpha, a glyph's distance field, exceeds `edge`: crisp at any size.
  void Field(const Sprite& sprite, Rect rect, Color color, float edge = 0.5f);
  /// Convex, and not anti-aliased. The texture may be null.
  void Polygon(std::span<const Corner> corners, const SharedTexture& texture = nullptr);

  /// Ends a graphic. What follows can then join a different batch.
  void Break() { broken_ = true; }
  void Clear();

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  /// Where boxes have been added that leave nothing beneath them to be seen, in the canvas's space.
  const std::vector<Rect>& OpaqueRects() const { return opaque_; }
  /// As few as give the same picture: things that do not overlap may be drawn out of turn.
  std::vector<UiBatch> Batches() const;

 private:
  using Quad = std::array<UiVertex, 4>;

  /// Consecutive polygons of one graphic with one brush.
  struct Run {
    UiBrush brush;
    Rect bounds;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  Pixel Ink(Color color) const;
  Quad BoxQuad(Rect rect, float inset, const BoxStyle& style, Color tint) const;
  void AddSprite(UiShading shading, const Sprite& sprite, Rect rect, Pixel color, float amount);
  void Add(const UiBrush& brush, std::span<const UiVertex> polygon);
  void CutPolygon(Vec3 cut);
  void AppendPolygon(const UiBrush& brush);
  /// Remembers where a box's flat middle hides all beneath it.
  void NoteOpaque(const Quad& middle);

  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  std::vector<UiVertex> polygon_;  ///< The one being added; kept for its memory.
  std::vector<Rect> opaque_;
  bool broken_ = true;
};

}  // namespace kestrow
