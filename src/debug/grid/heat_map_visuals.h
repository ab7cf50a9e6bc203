#pragma once

#include <memory>

#include "debug/grid/grid_objects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "minigames/common/grid/vorn_pathfinding.h"

namespace kestrow {

/// One quad of a grid's overlay. The u coordinate carries the cell's value for the material to colour.
struct CellQuad {
  Vec3 position;
  Vec3 size;
  Vec2 uv;
};

/// A mesh of one quad a cell, in x-major order, over the grid that it is given. A change of the grid only
/// marks the mesh stale; it is rebuilt once, late in the frame, however many cells changed.
template <class Cell>
class GridMeshVisual : public Component {
 public:
  using Grid = Vorn_Grid<Cell>;

  SharedMesh mesh;
  bool updateMesh = false;

  /// Builds the mesh at once and follows the grid's changes from then on.
  void SetGrid(std::shared_ptr<Grid> grid) {
    if (grid_) grid_->OnGridValueChanged.RemoveAllOf(*this);
    grid_ = std::move(grid);
    UpdateHeatMapVisual();
    grid_->OnGridValueChanged.Add(*this, &GridMeshVisual::Grid_OnGridValueChanged);
  }
  const std::shared_ptr<Grid>& GetGrid() const { return grid_; }

 protected:
  GridMeshVisual() = default;
  /// Draws into another node's renderer.
  explicit GridMeshVisual(MeshRenderer& meshFilter) : meshFilter_(meshFilter) {}

  virtual CellQuad QuadOf(const Grid& grid, int x, int y) const = 0;

  /// A cell's quad lying on the floor over the whole cell.
  static CellQuad FloorQuad(const Grid& grid, int x, int y, float u) {
    const float c = grid.GetCellSize();
    return {grid.GetWorldPosition(x, y) + Vec3(c, 0, c) * 0.5f, Vec3(c, 0, c), {u, 0}};
  }

  void ShowMesh(Mesh built) {
    mesh = Share(std::move(built));
    Filter().mesh = mesh;
  }

 private:
  void OnCreate() override {
    if (grid_) return UpdateHeatMapVisual();
    ShowMesh({});
  }
  void OnLateUpdate() override {
    if (!updateMesh) return;
    updateMesh = false;
    UpdateHeatMapVisual();
  }
  void Grid_OnGridValueChanged() { updateMesh = true; }
  /// The heat maps' `UpdateHeatMapVisual` and the overlay's `UpdateVisual`: every quad anew.
  void UpdateHeatMapVisual();
  MeshRenderer& Filter() {
    if (!meshFilter_) meshFilter_ = GetNode().GetOrAdd<MeshRenderer>();
    return *meshFilter_;
  }

  std::shared_ptr<Grid> grid_;
  Handle<MeshRenderer> meshFilter_;
};

/// The heat of an int grid, from 0 to 100.
class Vorn_HeatMapVisual final : public GridMeshVisual<int> {
 private:
  CellQuad QuadOf(const Grid& grid, int x, int y) const override;
};

/// Two colours: u is 1 for true.
class Vorn_HeatMapBoolVisual final : public GridMeshVisual<bool> {
 public:
  Vorn_HeatMapBoolVisual() = default;
  Vorn_HeatMapBoolVisual(std::shared_ptr<Grid> grid, MeshRenderer& meshFilter);

 private:
  CellQuad QuadOf(const Grid& grid, int x, int y) const override;
};

class Vorn_HeatMapGenericVisual final : public GridMeshVisual<std::shared_ptr<HeatMapGridObject>> {
 private:
  CellQuad QuadOf(const Grid& grid, int x, int y) const override;
};

/// A cube's top over each blocked node, a cell's height above the floor; walkable nodes add a quad of no
/// size.
class Vorn_PathfindingVisual final : public GridMeshVisual<Vorn_PathNode*> {
 public:
  /// Shows nothing until the grid next changes.
  void ResetGrid() { ShowMesh({}); }

 private:
  CellQuad QuadOf(const Grid& grid, int x, int y) const override;
};

}  // namespace kestrow
