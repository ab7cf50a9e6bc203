#pragma once

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "minigames/common/grid/grid_cell.h"

namespace kestrow {

/// Where the cells of a grid lie on the floor, whatever each holds: cell (0, 0)'s corner at `origin`, and
/// every cell `size.x` along the world's x and `size.y` along its z, which a cell's y counts. The seat
/// puzzle's `Vorn_Grid` lays its square cells so, and the boarding puzzle its floor, whose rows lie further
/// apart than its columns.
struct FloorGrid {
  Vec3 origin{0};
  Vec2 size{1, 1};

  /// The cell's corner nearest the origin.
  Vec3 Corner(GridCell cell) const { return origin + Vec3(cell.x * size.x, 0, cell.y * size.y); }
  Vec3 Center(GridCell cell) const { return Corner(cell) + Vec3(size.x, 0, size.y) * 0.5f; }
  /// A border belongs to the higher cell. The answer may lie outside the grid.
  GridCell CellOf(Vec3 at) const {
    const Vec3 from = at - origin;
    return {FloorToInt(from.x / size.x), FloorToInt(from.z / size.y)};
  }
};

}  // namespace kestrow
