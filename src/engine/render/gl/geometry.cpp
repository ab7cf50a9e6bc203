#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace kestrow::gl {

void Geometry::Upload(std::span<const std::byte> vertices, int stride,
                      std::span<const std::uint32_t> indices) {
  const bool described = Exists();
  if (!described) vertexRoom_ = indexRoom_ = 0;
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  Fill(GL_ARRAY_BUFFER, vertices, vertexRoom_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexRoom_);
  if (described) return;

  for (GLuint location = 0; const Attribute& field : layout_) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, field.count, field.bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, field.bytes,
                          stride, reinterpret_cast<const void*>(field.offset));
  }
}

// New storage for a buffer is memory that the driver asks the system for, and software GL then touches
// page by page. Contents replaced every frame keep theirs, with room to grow, and are written into it.
void Geometry::Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& room) const {
  if (!streamed_) {
    glBufferData(target, bytes.size(), bytes.data(), GL_STATIC_DRAW);
    return;
  }
  if (bytes.size() > room) {
    room = bytes.size() + bytes.size() / 2;
    glBufferData(target, room, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, bytes.size(), bytes.data());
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
