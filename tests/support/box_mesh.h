#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace kestrow {

/// A box two units wide about the origin, four vertices a face, each face with its own normal and colour.
inline SharedMesh BoxMesh() {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 out(0), u(0), v(0);
      out[axis] = side;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      std::array<Vec3, 4> corners = {out - u - v, out - u + v, out + u + v, out + u - v};
      if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), out) < 0)
        std::swap(corners[1], corners[3]);
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const Vec3 corner : corners) {
        mesh.vertices.push_back({.position = corner, .normal = out, .color = {axis / 2.0f, side, 1}});
      }
      mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
  }
  return Share(mesh);
}

}  // namespace kestrow
