/*
 * Turns grids into meshes of one quad a cell. The shared rebuild asks the subclass's `QuadOf` for
 * each cell's place, size and u, fills the arrays and hands the mesh to the renderer.
 */
#include "debug/grid/heat_map_visuals.h"

#include <algorithm>

#include "debug/grid/quad_arrays.h"

namespace kestrow {

template <class Cell>
void GridMeshVisual<Cell>::UpdateHeatMapVisual() {
  const Grid& grid = *grid_;
  const int width = grid.GetWidth(), height = grid.GetHeight();
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  Vorn_Helpers::CreateEmptyMeshArrays(width * height, vertices, uvs, triangles);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const CellQuad quad = QuadOf(grid, x, y);
      // The index must match the x-major order: with a height of 4, cell (2, 1) is quad 9.
      Vorn_Helpers::AddToMeshArrays(vertices, uvs, triangles, x * height + y, quad.position, 0, quad.size,
                                    quad.uv, quad.uv);
    }
  }
  ShowMesh(Vorn_Helpers::MeshOfArrays(vertices, uvs, triangles));
}

// The rebuild's body is visible only here, so a new cell type needs its own line.
template class GridMeshVisual<int>;
template class GridMeshVisual<bool>;
template class GridMeshVisual<std::shared_ptr<HeatMapGridObject>>;
template class GridMeshVisual<Vorn_PathNode*>;

CellQuad Vorn_HeatMapVisual::QuadOf(const Grid& grid, int x, int y) const {
  // 150 gives 1 and -5 gives 0.
  const float normalized = std::clamp(grid.GetValue(x, y) / 100.0f, 0.0f, 1.0f);
  return FloorQuad(grid, x, y, normalized);
}

Vorn_HeatMapBoolVisual::Vorn_HeatMapBoolVisual(std::shared_ptr<Grid> grid, MeshRenderer& meshFilter)
    : GridMeshVisual(meshFilter) {
  // Called here, not in the base's constructor, because it builds through `QuadOf`, which is pure
  // virtual there.
  SetGrid(std::move(grid));
}

CellQuad Vorn_HeatMapBoolVisual::QuadOf(const Grid& grid, int x, int y) const {
  return FloorQuad(grid, x, y, grid.GetValue(x, y) ? 1 : 0);
}

CellQuad Vorn_HeatMapGenericVisual::QuadOf(const Grid& grid, int x, int y) const {
  return FloorQuad(grid, x, y, grid.GetGridObject(x, y)->GetValueNormalized());
}

CellQuad Vorn_PathfindingVisual::QuadOf(const Grid& grid, int x, int y) const {
  const Vec3 corner = grid.GetWorldPosition(x, y);
  // An empty quad keeps the other cells' indices unchanged.
  if (grid.GetGridObject(x, y)->isWalkable) return {corner, Vec3(0), {}};
  const float c = grid.GetCellSize();
  return {corner + Vec3(c) * 0.5f, Vec3(c), {}};
}

}  // namespace kestrow
