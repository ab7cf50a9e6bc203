#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace kestrow::gl {

void Geometry::Upload(std::span<const std::byte> vertices, int stride,
                      std::span<const std::uint32_t> indices) {
  const bool described = Exists();
  const GLenum usage = streamed_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  if (described) return;

  for (GLuint location = 0; const Attribute& field : layout_) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, field.count, field.bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, field.bytes,
                          stride, reinterpret_cast<const void*>(field.offset));
  }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  glBindVertexArray(array_.Name());
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  Tally().draws += 1;
  Tally().triangles += indexCount / 3;
}

void CoverViewport() {
  static Geometry cover({Attribute{.count = 2}});
  if (!cover.Exists())
    cover.Upload(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, std::vector{0u, 1u, 2u, 0u, 2u, 3u});
  cover.Draw(0, 6);
}

DrawTally& Tally() {
  static DrawTally tally;
  return tally;
}

}  // namespace kestrow::gl
