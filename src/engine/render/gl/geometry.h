#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/object.h"

namespace kestrow::gl {

/// One field of a vertex struct. Its place in the list is its `layout(location)` in the shader.
struct Attribute {
  std::size_t offset = 0;
  int count = 4;       ///< Of channels.
  bool bytes = false;  ///< Bytes that read as [0, 1], like a Pixel; otherwise floats.
};

/// Indexed triangles on the graphics card.
class Geometry {
 public:
  /// `streamed` is for contents that are replaced every frame.
  explicit Geometry(std::vector<Attribute> layout, bool streamed = false)
      : layout_(std::move(layout)), streamed_(streamed) {}

  /// False until something has been uploaded in the present context.
  bool Exists() const { return array_.Exists(); }

  template <class VertexType>
  void Upload(const std::vector<VertexType>& vertices, std::span<const std::uint32_t> indices) {
    Upload(std::as_bytes(std::span(vertices)), sizeof(VertexType), indices);
  }

  /// Draws a run of the indices with the program in use, and counts it in `Tally`.
  void Draw(std::size_t firstIndex, std::size_t indexCount);

 private:
  void Upload(std::span<const std::byte> vertices, int stride, std::span<const std::uint32_t> indices);
  /// Into the buffer bound to `target`; `room` is the size of its storage.
  void Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& room) const;

  std::vector<Attribute> layout_;
  bool streamed_;
  Object array_{Kind::VertexArray};
  Object vertices_{Kind::Buffer};
  Object indices_{Kind::Buffer};
  std::size_t vertexRoom_ = 0, indexRoom_ = 0;
};

/// Draws the program in use over the whole viewport. Attribute 0 is a point from (-1, -1) to (1, 1).
void CoverViewport();

struct DrawTally {
  int draws = 0;
  int triangles = 0;
  int shadowTriangles = 0;  ///< Those of `triangles` that went into shadow maps.
};

/// Everything drawn since the renderer last cleared it.
DrawTally& Tally();

}  // namespace kestrow::gl
