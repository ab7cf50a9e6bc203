#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// Quads written into arrays laid out beforehand, for a mesh of one quad a cell that is rebuilt whole.
namespace kestrow::Vorn_Helpers {

/// 4 vertices, 4 texture coordinates and 6 triangle indices for each quad, all zero.
void CreateEmptyMeshArrays(int quadCount, std::vector<Vec3>& vertices, std::vector<Vec2>& uvs,
                           std::vector<int>& triangles);

/// Writes quad `index` about `pos`, turned `rot` degrees about the vertical. A base size as wide as it is
/// deep lies on the floor; any other stands upright in the x-y plane before it is turned.
void AddToMeshArrays(std::vector<Vec3>& vertices, std::vector<Vec2>& uvs, std::vector<int>& triangles,
                     int index, Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11);

/// The arrays as a mesh; its triangles' winding faces down, so its material should be double-sided.
Mesh MeshOfArrays(const std::vector<Vec3>& vertices, const std::vector<Vec2>& uvs,
                  const std::vector<int>& triangles);

}  // namespace kestrow::Vorn_Helpers
