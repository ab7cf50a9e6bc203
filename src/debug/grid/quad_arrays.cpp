/*
 * Lays a mesh out as flat arrays that are sized first, filled one quad slot at a time and then
 * copied into a Mesh. A slot that is never filled keeps six zero indices, which make triangles
 * without area.
 */
#include "debug/grid/quad_arrays.h"

#include "minigames/common/grid/vorn_helpers.h"

namespace kestrow::Vorn_Helpers {

void CreateEmptyMeshArrays(int quadCount, std::vector<Vec3>& vertices, std::vector<Vec2>& uvs,
                           std::vector<int>& triangles) {
  vertices.assign(4 * quadCount, {});
  uvs.assign(4 * quadCount, {});
  triangles.assign(6 * quadCount, 0);
}

void AddToMeshArrays(std::vector<Vec3>& vertices, std::vector<Vec2>& uvs, std::vector<int>& triangles,
                     int index, Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11) {
  // Quad 2 owns vertices 8 to 11 and indices 12 to 17, so slots can be filled in any order. An
  // index past the sized arrays makes at() throw before anything is written.
  const int first = 4 * index;
  const Vec3 half = baseSize * 0.5f;
  const std::array<Vec3, 4> corners = QuadCorners(half, rot, half.x == half.z);
  const std::array<Vec2, 4> quadUvs = {Vec2(uv00.x, uv11.y), uv00, Vec2(uv11.x, uv00.y), uv11};
  for (int i = 0; i < 4; ++i) {
    vertices.at(first + i) = pos + corners[i];
    uvs.at(first + i) = quadUvs[i];
  }
  // Both triangles share the edge between corners 1 and 3; quad 2 gets 8, 11, 9 and 9, 11, 10.
  const std::array<int, 6> order = {0, 3, 1, 1, 3, 2};
  for (int i = 0; i < 6; ++i) triangles.at(6 * index + i) = first + order[i];
}

Mesh MeshOfArrays(const std::vector<Vec3>& vertices, const std::vector<Vec2>& uvs,
                  const std::vector<int>& triangles) {
  Mesh mesh;
  mesh.vertices.reserve(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    mesh.vertices.push_back({.position = vertices[i], .uv = uvs.at(i)});
  // Adding 2 to i, rather than taking it from the unsigned size, keeps an empty array from
  // wrapping round.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(triangles[k]); };
    mesh.triangles.push_back({at(i), at(i + 1), at(i + 2)});
  }
  return mesh;
}

}  // namespace kestrow::Vorn_Helpers
