#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/math/vector.h"
#include "minigames/common/grid/floor_grid.h"

namespace kestrow {

/// Square cells on the floor, each holding a value, laid out by a `FloorGrid`. Outside it, reads give `T{}`
/// and writes do nothing.
template <class T>
class Vorn_Grid {
 public:
  /// `originPosition` is the corner of cell (0, 0). `createGridObject(grid, x, y)` fills each cell.
  template <class Factory>
  Vorn_Grid(int width, int height, float cellSize, Vec3 originPosition, Factory createGridObject)
      : width_(width), height_(height), layout_{.origin = originPosition, .size = {cellSize, cellSize}} {
    gridArray_.resize(std::max(width, 0) * std::max(height, 0));
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) gridArray_[IndexOf(x, y)] = createGridObject(*this, x, y);
    }
  }
  /// The cells' objects may point back at it.
  Vorn_Grid(const Vorn_Grid&) = delete;
  Vorn_Grid& operator=(const Vorn_Grid&) = delete;

  Event<Vorn_Grid&, GridCell> OnGridValueChanged;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  float GetCellSize() const { return layout_.size.x; }
  const FloorGrid& Layout() const { return layout_; }

  /// The cell's corner.
  Vec3 GetWorldPosition(int x, int y) const { return layout_.Corner({x, y}); }
  Vec3 GetCenter(int x, int y) const { return layout_.Center({x, y}); }
  /// A border belongs to the higher cell. The answer may lie outside the grid.
  GridCell GetXY(Vec3 worldPosition) const { return layout_.CellOf(worldPosition); }

  T GetGridObject(int x, int y) const { return Contains(x, y) ? gridArray_[IndexOf(x, y)] : T{}; }
  T GetGridObject(Vec3 worldPosition) const {
    const GridCell cell = GetXY(worldPosition);
    return GetGridObject(cell.x, cell.y);
  }
  void SetGridObject(int x, int y, T value) {
    if (!Contains(x, y)) return;
    gridArray_[IndexOf(x, y)] = std::move(value);
    TriggerGridObjectChanged(x, y);
  }
  void SetGridObject(Vec3 worldPosition, T value) {
    const GridCell cell = GetXY(worldPosition);
    SetGridObject(cell.x, cell.y, std::move(value));
  }
  /// For one who has changed the object that a cell holds.
  void TriggerGridObjectChanged(int x, int y) { OnGridValueChanged.Fire(*this, {x, y}); }

  // The same, under the names that suit a grid of plain values.
  T GetValue(int x, int y) const { return GetGridObject(x, y); }
  T GetValue(Vec3 worldPosition) const { return GetGridObject(worldPosition); }
  void SetValue(int x, int y, T value) { SetGridObject(x, y, std::move(value)); }
  void SetValue(Vec3 worldPosition, T value) {
    Log::Info("Mouse Position: ({:.2f}, {:.2f}, {:.2f})", worldPosition.x, worldPosition.y, worldPosition.z);
    SetGridObject(worldPosition, std::move(value));
  }

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  int IndexOf(int x, int y) const { return x * height_ + y; }

  int width_, height_;
  FloorGrid layout_;
  std::vector<T> gridArray_;
};

}  // namespace kestrow
